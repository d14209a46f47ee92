/*
 * Declares a factory that makes no rooms itself but chooses among five others, one for each kind
 * of room. Saved rooms can be of any of the five kinds, while configs lead only to cabinets and
 * construction frames.
 */
#pragma once

#include "model/parking/parking_entity.h"
#include "model/rooms/cabinet_entity.h"
#include "model/rooms/drug_store_entity.h"
#include "model/rooms/frame_entity.h"
#include "model/rooms/reception_entity.h"
#include "model/rooms/room_factory_interface.h"

namespace wardwell {

/// Hands each room to the factory of its kind.
class RoomFactory final : public IRoomFactory {
public:
    // Only references are stored, so the five factories must outlive this object.
    RoomFactory(CabinetEntity::IFactory& cabinets, FrameEntity::IFactory& frames, ReceptionEntity::IFactory& receptions,
                DrugStoreEntity::IFactory& drugStores, ParkingEntity::IFactory& parkings)
        : _cabinets(cabinets), _frames(frames), _receptions(receptions), _drugStores(drugStores), _parkings(parkings) {}

    RoomPtr CreateFromDecoder(std::int64_t instanceId, const IRoomEntityDecoder& decoder) const override;
    RoomPtr Create(std::int64_t instanceId, const IRoomConfig& config) const override;

private:
    CabinetEntity::IFactory& _cabinets;
    FrameEntity::IFactory& _frames;
    ReceptionEntity::IFactory& _receptions;
    DrugStoreEntity::IFactory& _drugStores;
    ParkingEntity::IFactory& _parkings;
};

} // namespace wardwell
