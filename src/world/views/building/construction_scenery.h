#pragma once

#include "base/event.h"
#include "engine/scene/component.h"
#include "world/views/rooms/room_service.h"

namespace wardwell {

/// A piece of the building that goes away at one stage of a construction, or at once when one is under way.
template <Event<> RoomService::*Stage>
class ConstructionScenery final : public Component {
public:
    explicit ConstructionScenery(const RoomService& roomService) : _roomService(roomService) {}

private:
    void Awake() override {
        if (_roomService.FindFrame())
            Object().Destroy();
        else
            _stageReached = (_roomService.*Stage).Subscribe([this] { Object().Destroy(); });
    }
    void OnDestroy() override { _stageReached.Reset(); }

    const RoomService& _roomService;
    Subscription _stageReached;
};

using BuildingButtonView = ConstructionScenery<&RoomService::OnBuildingStart>;
using BuildingFoundationView = ConstructionScenery<&RoomService::OnBuildingComplete>;

} // namespace wardwell
