/*
 * Picks the factory for a room by trying casts on its saved data or its config, and passes the
 * instance id on unchanged. The first cast that succeeds decides, and a kind that matches none
 * ends in an error rather than a null room.
 */
#include "model/rooms/room_factory.h"

#include "base/error.h"
#include "model/save/decoders/room_decoders.h"

namespace wardwell {

RoomPtr RoomFactory::CreateFromDecoder(std::int64_t instanceId, const IRoomEntityDecoder& decoder) const {
    // Held in a local for the whole call, because the pointers cast from it below do not own the
    // decoder.
    const auto saved = decoder.ConcreteRoomDecoder();
    if (const auto* cabinet = dynamic_cast<const ICabinetEntityDecoder*>(saved.get()))
        return _cabinets.CreateFromDecoder(instanceId, *cabinet);
    if (const auto* frame = dynamic_cast<const IFrameEntityDecoder*>(saved.get()))
        return _frames.CreateFromDecoder(instanceId, *frame);
    if (const auto* reception = dynamic_cast<const IReceptionEntityDecoder*>(saved.get()))
        return _receptions.CreateFromDecoder(instanceId, *reception);
    if (const auto* drugStore = dynamic_cast<const IDrugStoreEntityDecoder*>(saved.get()))
        return _drugStores.CreateFromDecoder(instanceId, *drugStore);
    if (const auto* parking = dynamic_cast<const IParkingEntityDecoder*>(saved.get()))
        return _parkings.CreateFromDecoder(instanceId, *parking);
    // A null concrete decoder ends up here too, since casting null gives null.
    throw Error("Cant create cabinet from decoder");
}

RoomPtr RoomFactory::Create(std::int64_t instanceId, const IRoomConfig& config) const {
    if (const auto* cabinet = dynamic_cast<const CabinetConfig*>(&config))
        return _cabinets.Create(instanceId, *cabinet);
    if (const auto* frame = dynamic_cast<const ConstructionFrameConfig*>(&config))
        return _frames.Create(instanceId, *frame);
    throw Error("RoomFactory: Failed to create room " + config.Key);
}

} // namespace wardwell
