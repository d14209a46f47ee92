/*
 * Runs a callback from a component on a scene object made just for it, and ties the life of that
 * object to the service that the factory returns.
 */
#include "app/clock/update_frame_service.h"

#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace wardwell {
namespace {

class UpdateFrameServiceScript final : public Component {
public:
    explicit UpdateFrameServiceScript(UpdateFrameService::UpdateCallback callback) : _callback(std::move(callback)) {}

private:
    void Update() override { _callback(); }

    UpdateFrameService::UpdateCallback _callback;
};

} // namespace

UpdateFrameService::UpdateFrameService(SceneObject& object) : _object(object) {}

void UpdateFrameService::Dispose() {
    // The destructor disposes again after an explicit call, and the object may have been destroyed
    // by other means, so the handle is tested first.
    if (_object) _object->Destroy();
}

std::unique_ptr<UpdateFrameService> UpdateFrameServiceFactory::Create(UpdateFrameService::UpdateCallback callback,
                                                                      std::string_view servicePurpose) {
    auto& object = _scene.Create("UpdateFrameService-" + std::string(servicePurpose));
    object.Add<UpdateFrameServiceScript>(std::move(callback));
    return std::make_unique<UpdateFrameService>(object);
}

} // namespace wardwell
