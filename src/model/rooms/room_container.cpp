/*
 * Keeps the rooms in one vector whose gaps are remembered and refilled, and answers lookups by
 * walking it in order. New rooms arrive through AddRoom and saved ones through SetupFromDecoder;
 * both end in Insert, while single removals end in Remove, so the vector and the list of gaps
 * change together. Tick runs the rooms that are due, and FinalizeNextTick gathers the earliest
 * time at which one of them is due again. Skill totals are not stored but worked out from the
 * configs of the rooms present at the call.
 */
#include "model/rooms/room_container.h"

#include <algorithm>
#include <utility>

#include "base/error.h"
#include "base/format.h"
#include "config/constants/constant_config.h"
#include "config/i_config_manager.h"
#include "model/clock/clock.h"
#include "model/notifications/notifications.h"
#include "model/rooms/cabinet_entity.h"
#include "model/rooms/room_factory_interface.h"
#include "model/save/decoders/room_decoders.h"
#include "model/save/encoder.h"
#include "model/scripting/processor.h"

namespace wardwell {
namespace {

// Skips the gaps, so a test never sees null. The result shares ownership, which keeps the room
// alive even if it is removed afterwards.
template <class Test>
RoomPtr FirstRoomWhere(const std::vector<RoomPtr>& places, Test test) {
    const auto found = std::ranges::find_if(places, [&](const RoomPtr& room) { return room && test(*room); });
    return found == places.end() ? nullptr : *found;
}

// Judges by the config rather than by the entity's class. A room with another kind of config fails
// the cast and simply does not match.
bool IsCabinetOfType(const IRoomEntity& room, std::string_view cabinetTypeId) {
    const auto* config = dynamic_cast<const CabinetConfig*>(&room.Config());
    return config && config->CabinetTypeId == cabinetTypeId;
}

// A room counts once for each matching component, so two components of the same skill give two
// values. This walks the live vector and not a snapshot, so `use` must not add or remove rooms.
template <class Use>
void ForEachRoomSkillValue(const std::vector<RoomPtr>& places, std::string_view skillId, Use use) {
    for (const auto& room : places) {
        if (!room) continue;
        for (const IConfig* component : room->Config().Components())
            if (const auto* skill = dynamic_cast<const CabinetComponentSkillConfig*>(component);
                skill && skill->SkillId == skillId)
                use(skill->Value());
    }
}

} // namespace

std::vector<RoomPtr> RoomContainer::Rooms() const {
    auto rooms = _places;
    std::erase(rooms, nullptr);
    return rooms;
}

RoomPtr RoomContainer::Find(std::int64_t instanceId) const {
    return FirstRoomWhere(_places, [&](const IRoomEntity& room) { return room.InstanceId() == instanceId; });
}

RoomPtr RoomContainer::FindRoomInSlot(int slotIndex) const {
    return FirstRoomWhere(_places, [&](const IRoomEntity& room) { return SlotIndexOf(room.Config()) == slotIndex; });
}

RoomPtr RoomContainer::TryFindRoomByRoomType(std::string_view roomTypeId) const {
    return FirstRoomWhere(_places, [&](const IRoomEntity& room) { return room.Config().RoomTypeId == roomTypeId; });
}

std::shared_ptr<CabinetEntity> RoomContainer::TryFindCabinetByCabinetType(std::string_view cabinetTypeId) const {
    return std::dynamic_pointer_cast<CabinetEntity>(
        FirstRoomWhere(_places, [&](const IRoomEntity& room) { return IsCabinetOfType(room, cabinetTypeId); }));
}

std::vector<std::shared_ptr<CabinetEntity>> RoomContainer::FindAllCabinetsByType(std::string_view cabinetTypeId) const {
    auto cabinets = RoomsOf<CabinetEntity>();
    // RoomsOf leaves out gaps and other kinds of room, so each pointer here can be followed.
    std::erase_if(cabinets, [&](const auto& cabinet) { return !IsCabinetOfType(*cabinet, cabinetTypeId); });
    return cabinets;
}

bool RoomContainer::ContainsCabinet(std::string_view cabinetTypeId) const {
    return TryFindCabinetByCabinetType(cabinetTypeId) != nullptr;
}

bool RoomContainer::IsCabinetUnlocked(std::string_view cabinetId) const {
    if (_configManager.CabinetTable().Contains(cabinetId)) throw Error("Cabinet does not exists");
    return ContainsCabinet(cabinetId);
}

void RoomContainer::AddRoom(RoomPtr room) {
    const auto& config = Required(room, "The room to add").Config();
    // The slot is read from the config before anything is removed, so a config without a room type
    // fails with the old room still in place. Remove records the old room's position last and
    // Insert takes the last one, so a replacement inherits its place in the order.
    RemoveRoomsInSlot(SlotIndexOf(config));
    Insert(room);
    _notifications.Post<NotificationEntryAdded>(*this, room->InstanceId());
    // The bonuses run last, when the container already holds the room and their scripts can find
    // it.
    for (const auto* born : config.Components.All<RoomBornBonusConfig>()) _processor.TryExecute(born->BonusIdRef());
}

void RoomContainer::RemoveRoomsInSlot(int slotIndex) {
    Remove(FindRoomInSlot(slotIndex));
}

// Matches the room type by address, not by id. At most the first match goes, and without a match
// Remove gets null and does nothing.
void RoomContainer::RemoveRoom(const RoomTypeConfig* typeConfig) {
    if (!typeConfig) throw ArgumentNullError("typeConfig");
    Remove(
        FirstRoomWhere(_places, [&](const IRoomEntity& room) { return room.Config().RoomTypeIdRef() == typeConfig; }));
}

void RoomContainer::RemoveAllRooms() {
    for (const auto& room : Rooms()) _notifications.Post<NotificationEntryRemoved>(*this, room->InstanceId());
    _places.clear();
    // The recorded positions would point past the end of the emptied vector. The id counter is
    // left alone, so later rooms do not reuse the ids of these.
    _vacated.clear();
}

void RoomContainer::ResetAllQueues() {
    RoomPtr ambulanceBay;
    for (const auto& cabinet : RoomsOf<CabinetEntity>()) {
        if (IsCabinetOfType(*cabinet, _configManager.Constant().AmbulanceParkingCabinetTypeId))
            ambulanceBay = cabinet;
        else
            cabinet->ResetQueue();
    }
    Remove(ambulanceBay);
}

void RoomContainer::CompleteFrame() {
    _notifications.Post<NotificationChanged>(*this);
}

void RoomContainer::Tick() {
    const auto now = _clock.NowTicks();
    // A treatment's bonus may add or remove rooms: one added waits for the next step, and one removed is passed over.
    for (const auto& room : Rooms())
        if (room->NextTickAt() <= now && Find(room->InstanceId()) == room) room->Tick();
}

void RoomContainer::FinalizeNextTick() {
    // The minimum is built afresh from NeverTick, which is also the result when there are no
    // rooms. With rooms due at 700 and 600 it ends at 600. The old value is kept to notice a time
    // that has not moved forward.
    const auto previous = std::exchange(_nextTickAt, NeverTick);
    for (const auto& room : _places) {
        if (!room) continue;
        room->FinalizeNextTick();
        _nextTickAt = std::min(_nextTickAt, room->NextTickAt());
        if (_nextTickAt <= previous) _lossTicks.Count(_nextTickAt, room->Config().Key);
    }
}

BigInteger RoomContainer::GetRawSumSkillGlobal(std::string_view skillId) const {
    BigInteger sum;
    ForEachRoomSkillValue(_places, skillId, [&](const BigInteger& value) { sum += value; });
    return sum;
}

BigInteger RoomContainer::GetRawMultiplierSkillGlobal(std::string_view skillId) const {
    PercentProduct product;
    ForEachRoomSkillValue(_places, skillId, [&](const BigInteger& value) { product.Multiply(value); });
    return product.Percent();
}

void RoomContainer::Encode(IEncoder& encoder) const {
    // The snapshot drops the gaps, so a loaded container starts out packed, in the same order.
    const auto rooms = Rooms();
    SaveLimits::RoomCount.Check("The number of rooms", std::ssize(rooms));
    encoder.Encode("Rooms", rooms);
}

void RoomContainer::SetupFromDecoder(const IRoomContainerDecoder& decoder) {
    for (const auto& saved : decoder.Rooms()) {
        // Loaded rooms get new ids in the order of the save. They go straight to Insert, without
        // the notification and the born bonuses of AddRoom, since loading must not grant those
        // again.
        auto room = _roomFactory.CreateFromDecoder(GenerateNextInstanceId(), *saved);
        // A slot holds one room, as adding a room shows; the world has one place for each.
        const int slot = SlotIndexOf(room->Config());
        if (const auto taken = FindRoomInSlot(slot))
            throw ArgumentError(Format("The saved game puts two rooms in slot {0}: '{1}' and '{2}'", slot,
                                       taken->Config().Key, room->Config().Key));
        Insert(std::move(room));
    }
}

void RoomContainer::Insert(RoomPtr room) {
    // The id is checked before either vector changes.
    if (Find(room->InstanceId()))
        throw DuplicateKeyError(Format("RoomContainer: a room with id {0} has already been added", room->InstanceId()));
    if (_vacated.empty()) {
        _places.push_back(std::move(room));
        return;
    }
    // The latest gap is filled first. If positions 0 and then 2 were vacated, the next room goes
    // to 2 and the one after it to 0.
    _places[_vacated.back()] = std::move(room);
    _vacated.pop_back();
}

void RoomContainer::Remove(const RoomPtr& room) {
    if (!room) return;
    // The room must be in the container, because the search result is used without a check. The
    // caller must also pass a pointer of its own: a reference to the element in the vector would
    // turn null at the reset, before the notification reads the id.
    const auto place = std::ranges::find(_places, room);
    _vacated.push_back(static_cast<std::size_t>(place - _places.begin()));
    place->reset();
    _notifications.Post<NotificationEntryRemoved>(*this, room->InstanceId());
}

} // namespace wardwell
