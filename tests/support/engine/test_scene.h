#pragma once

#include <string>
#include <string_view>

#include "base/container.h"
#include "engine/runtime/engine.h"
#include "engine/scene/scene.h"
#include "support/platform/test_platform.h"

namespace wardwell {

/// An engine without a game, on a copy of tests/engine/content that a test may add files to.
class TestScene {
public:
    static constexpr float FrameSeconds = 1.f / 60;

    explicit TestScene(bool graphics = false);

    /// `file` has its extension: "UI/theme.json".
    void Write(const std::string& file, std::string_view text) const;
    /// Instantiates a template given as text.
    SceneObject& Make(std::string_view json, SceneObject* parent = nullptr);
    void Frames(int count = 1);

    template <class Service>
    Service& Get() {
        return _services.Resolve<Service>();
    }
    Engine& GetEngine() { return _engine; }
    Scene& GetScene() const { return _engine.GetScene(); }

private:
    TempFolder _content;
    TestPlatform _platform;
    Container _services;
    Engine _engine;
    int _made = 0;
};

} // namespace wardwell
