#pragma once

#include "base/container.h"
#include "engine/runtime/engine.h"
#include "support/engine/screen_driver.h"
#include "support/platform/test_platform.h"

namespace wardwell {

/// An engine whose only content is the shipped theme and what a test writes.
class CanvasStage {
public:
    explicit CanvasStage(PixelSize size = {1080, 1920}, bool graphics = false);

    /// Adds a content file, such as "Dot.svg".
    void Write(const std::string& file, std::string_view bytes);
    /// Instantiates a template and runs a frame.
    SceneObject& Show(std::string_view json);
    template <class T>
    T& Get(const ScreenDriver::Target& target) {
        return Screen.Get(target).Require<T>();
    }

private:
    TempFolder _content;
    int _shown = 0;

public:
    TestPlatform Outside;
    Container Services;
    Engine Runtime;
    ScreenDriver Screen;
};

} // namespace wardwell
