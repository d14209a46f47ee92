/*
 * Turns the number of parking places into a picture: every Update switches each level between lawn
 * and parking and rewrites the count of free places.
 */
#include "world/views/rooms/parking_entity_view.h"

#include "app/util/scene_object_instantiator.h"
#include "base/log.h"
#include "engine/canvas/label.h"
#include "engine/templates/template_fields.h"
#include "world/views/hints/world_hint_views.h"
#include "world/views/room_windows.h"

namespace wardwell {

void ParkingLevelConfig::Read(FieldReader& read) {
    read("numDevices", NumDevices)("lawn", Lawn)("parking", Parking);
}

void ParkingEntityView::Read(FieldReader& read) {
    read("freeParkingSlots", _freeParkingSlots)("parkingVisuals", _parkingVisuals);
}

void ParkingEntityView::InitWithEntity(ParkingEntity& parking) {
    _instantiator.InstantiateWithComponent<RoomHintView>(RoomHintView::TemplatePath, &Object()).SetContent(parking);
    Update();
}

void ParkingEntityView::Update() {
    if (!Entity()) return;
    const int places = Entity()->DevicesCount();
    for (const auto& level : _parkingVisuals) {
        // Each level is judged alone: with thresholds of 2, 4 and 6, five places show the first
        // two as parking and the third as lawn.
        const bool isParking = places >= level.NumDevices;
        // A level may go without a lawn, but its parking object is required.
        if (level.Lawn) level.Lawn->SetActive(!isParking);
        level.Parking->SetActive(isParking);
    }
    _freeParkingSlots->SetText(std::to_string(places - Entity()->GetCurrentUsedCarDevicesCount()));
}

void ParkingEntityView::OnEntityClicked() {
    Log::Info("Parking Clicked!");
    _windows.ShowWindowParking(Entity());
}

} // namespace wardwell
