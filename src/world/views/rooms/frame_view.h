#pragma once

#include "model/rooms/frame_entity.h"
#include "world/views/rooms/room_view.h"

namespace wardwell {

class IProgressTimer;
class ISceneObjectInstantiator;

/// A building site, with the time that is left above it.
class FrameView final : public RoomView<FrameEntity> {
public:
    FrameView(const CameraService& camera, ISceneObjectInstantiator& instantiator, const IClock& clock,
              const IConfigManager& configManager)
        : RoomView(camera), _instantiator(instantiator), _clock(clock), _configManager(configManager) {}

    void OnEntityClicked() override {}

private:
    void InitWithEntity(FrameEntity& frame) override;
    void Update() override;

    ISceneObjectInstantiator& _instantiator;
    const IClock& _clock;
    const IConfigManager& _configManager;
    /// On a child, which lives as long as this view.
    IProgressTimer* _timer = nullptr;
};

} // namespace wardwell
