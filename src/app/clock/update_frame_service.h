#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/scene/handle.h"

namespace wardwell {

class Scene;
class SceneObject;

/// Calls back once a frame, from the frame after its creation until it is disposed or destroyed.
/// The callback may do either.
class UpdateFrameService {
public:
    using UpdateCallback = std::function<void()>;

    class IFactory {
    public:
        virtual ~IFactory() = default;
        [[nodiscard]] virtual std::unique_ptr<UpdateFrameService> Create(UpdateCallback callback,
                                                                         std::string_view servicePurpose) = 0;
    };

    explicit UpdateFrameService(SceneObject& object);
    UpdateFrameService(const UpdateFrameService&) = delete;
    UpdateFrameService& operator=(const UpdateFrameService&) = delete;
    ~UpdateFrameService() { Dispose(); }

    void Dispose();

private:
    Handle<SceneObject> _object;
};

/// Gives each hook a scene object named after its purpose, so that it shows in diagnostics.
class UpdateFrameServiceFactory final : public UpdateFrameService::IFactory {
public:
    explicit UpdateFrameServiceFactory(Scene& scene) : _scene(scene) {}

    std::unique_ptr<UpdateFrameService> Create(UpdateFrameService::UpdateCallback callback,
                                               std::string_view servicePurpose) override;

private:
    Scene& _scene;
};

} // namespace wardwell
