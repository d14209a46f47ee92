#pragma once

#include <vector>

#include "model/parking/parking_entity.h"
#include "world/views/rooms/room_view.h"

namespace wardwell {

class IRoomWindows;
class ISceneObjectInstantiator;
class Label;

/// A part of the parking that is lawn until there are this many places.
struct ParkingLevelConfig {
    std::int64_t NumDevices = 0;
    Handle<SceneObject> Lawn;
    Handle<SceneObject> Parking;

    void Read(FieldReader& read);
};

/// The parking, as large as it has grown, and its count of free places.
class ParkingEntityView final : public RoomView<ParkingEntity> {
public:
    ParkingEntityView(const CameraService& camera, ISceneObjectInstantiator& instantiator, IRoomWindows& windows)
        : RoomView(camera), _instantiator(instantiator), _windows(windows) {}
    void Read(FieldReader& read) override;

    void OnEntityClicked() override;

private:
    void InitWithEntity(ParkingEntity& parking) override;
    void Update() override;

    ISceneObjectInstantiator& _instantiator;
    IRoomWindows& _windows;
    Handle<Label> _freeParkingSlots;
    std::vector<ParkingLevelConfig> _parkingVisuals;
};

} // namespace wardwell
