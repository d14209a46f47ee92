/*
 * Keeps the hired staff and adds up what they grant of a skill. Members arrive by hiring or from a
 * save, and both ways pass through AddStaff, which posts the change. Skill questions go to each
 * assigned member, and a global question is a room question with no room type. The rooms are only
 * searched, to place a new member or to confirm a workplace.
 */
#include "model/staff/staff_container.h"

#include <algorithm>
#include <utility>

#include "config/i_config_manager.h"
#include "config/rooms/cabinet_configs.h"
#include "config/staff/staff_configs.h"
#include "model/notifications/notifications.h"
#include "model/rooms/cabinet_entity.h"
#include "model/rooms/room_container.h"
#include "model/save/decoders/player_decoders.h"
#include "model/save/encoder.h"

namespace wardwell {

namespace {

// Gives the first cabinet type that offers this member, so table order decides between several,
// and null if none does.
const CabinetTypeConfig* FindDepartment(const IConfigManager& configManager, const StaffConfig& staff) {
    for (const auto& type : configManager.CabinetTypeTable().Values())
        for (const auto& offer : type.AvailableStaffOffers)
            if (offer.StaffID == staff.Key) return &type;
    return nullptr;
}

// Null when nobody passes; among several matches the earliest added wins.
template <class Test>
StaffPtr FirstMember(const std::vector<StaffPtr>& staff, Test test) {
    const auto found = std::ranges::find_if(staff, test);
    return found == staff.end() ? nullptr : *found;
}

} // namespace

StaffPtr StaffContainer::Find(std::string_view staffId) const {
    return FirstMember(_staffEntities, [&](const auto& member) { return member->Config().Key == staffId; });
}

StaffPtr StaffContainer::GetStaffByRoom(std::string_view roomTypeId) const {
    return FirstMember(_staffEntities,
                       [&](const auto& member) { return member->IsAssigned() && member->RoomTypeId() == roomTypeId; });
}

void StaffContainer::AddNewStaff(const StaffConfig& staffConfig) {
    // Checked before anything is created, so a refused hire leaves the list untouched and posts
    // nothing.
    if (Find(staffConfig.Key))
        throw Error("Can't add Staff [" + staffConfig.Key + "]: similar staff is already bought!");
    const auto member = _factory.Create(staffConfig);
    // The list and the local pointer share one entity, so the placement below also changes the
    // listed member. The notification is posted before that placement, while the member still has
    // no room.
    AddStaff(member);
    if (const auto* department = FindDepartment(_configManager, staffConfig))
        if (const auto cabinet = _rooms.TryFindCabinetByCabinetType(department->Key))
            member->SetIntoRoom(&cabinet->Config());
}

void StaffContainer::AddStaff(StaffPtr entity) {
    _staffEntities.push_back(std::move(entity));
    _notifications.Post<NotificationChanged>(*this);
}

void StaffContainer::Encode(IEncoder& encoder) const {
    encoder.Encode("Staff", _staffEntities);
}

void StaffContainer::SetupFromDecoder(const IStaffContainerDecoder& decoder) {
    // Members keep their saved order and saved room; no department is looked up for them, and each
    // one posts its own notification.
    for (const auto& member : decoder.StaffEntities()) AddStaff(_factory.CreateFromDecoder(*member));
}

BigInteger StaffContainer::GetRawSumSkillGlobal(std::string_view skillId) const {
    return GetRawSumSkillForRoom(skillId, nullptr);
}

BigInteger StaffContainer::GetRawMultiplierSkillGlobal(std::string_view skillId) const {
    return GetRawMultiplierSkillForRoom(skillId, nullptr);
}

BigInteger StaffContainer::GetRawSumSkillForRoom(std::string_view skillId, const RoomTypeConfig* roomType) const {
    BigInteger sum;
    for (const auto& member : _staffEntities) {
        if (!member->IsAssigned()) continue;
        // The value is asked first, since it is mostly 0 and then saves the search through the rooms.
        if (const auto value = member->GetRawSumSkill(skillId, roomType); value != 0 && HasWorkplace(*member))
            sum += value;
    }
    return sum;
}

BigInteger StaffContainer::GetRawMultiplierSkillForRoom(std::string_view skillId,
                                                        const RoomTypeConfig* roomType) const {
    // Assignment alone decides who counts here. Each member's result is already truncated, and is
    // truncated again after each multiplication: members granting 5 and 5 go from 100 to 105 to
    // 110, which gives 10.
    PercentProduct product;
    for (const auto& member : _staffEntities)
        if (member->IsAssigned()) product.Multiply(member->GetRawMultiplierSkill(skillId, roomType));
    return product.Percent();
}

bool StaffContainer::HasWorkplace(const StaffEntity& member) const {
    // A director counts without a room, because SetAsDirector takes them out of theirs. Others
    // need a room type for which the room container has a room.
    return member.IsDirector() || (!member.RoomTypeId().empty() && _rooms.TryFindRoomByRoomType(member.RoomTypeId()));
}

} // namespace wardwell
