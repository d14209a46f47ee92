/*
 * Tests an illness's list of required cabinets against the rooms that stand now. The unlocked and
 * curable questions both look the illness up through GetIllness, which throws on an unknown id,
 * and then run over its requirements with FindCabinet and HasLevel. Nothing is cached, so an
 * answer holds only until the rooms change; MayChangeCurability tells a listener when to ask
 * again.
 */
#include "model/rules/illness_helper.h"

#include <algorithm>

#include "base/error.h"
#include "base/format.h"
#include "config/constants/constant_config.h"
#include "config/i_config_manager.h"
#include "config/units/illness_configs.h"
#include "model/game/user_entity.h"
#include "model/notifications/notifications.h"
#include "model/rooms/cabinet_entity.h"
#include "model/rooms/room_container.h"

namespace wardwell {

// An illness with no required cabinets passes, since all_of is true for an empty list.
bool IllnessHelper::IsIllnessUnlocked(std::string_view illnessId) const {
    return std::ranges::all_of(GetIllness(illnessId).RequiredCabinets, [&](const auto& required) {
        // The level counts for the research type alone: an illness that needs another cabinet at
        // level 5 is unlocked with that cabinet at level 1, yet not curable.
        const bool isResearch = required.CabinetTypeId == _configManager.Constant().ResearchCabinetTypeId;
        return isResearch ? HasLevel(required) : FindCabinet(required) != nullptr;
    });
}

bool IllnessHelper::IsIllnessCurable(std::string_view illnessId) const {
    return std::ranges::all_of(GetIllness(illnessId).RequiredCabinets,
                               [&](const auto& required) { return HasLevel(required); });
}

std::shared_ptr<CabinetEntity> IllnessHelper::FindCabinet(const IllnessRequiredCabinetConfig& required) const {
    return _rooms.TryFindCabinetByCabinetType(required.CabinetTypeId);
}

const IllnessConfig& IllnessHelper::GetIllness(std::string_view illnessId) const {
    const auto* illness = _configManager.IllnessTable().Find(illnessId);
    if (!illness) throw ArgumentError(Format("There is no such illness! id = [{0}]", illnessId));
    return *illness;
}

bool IllnessHelper::HasLevel(const IllnessRequiredCabinetConfig& required) const {
    const auto cabinet = FindCabinet(required);
    // The null test must come first, so that a cabinet that is not owned fails here instead of
    // being dereferenced.
    return cabinet && cabinet->AbsoluteLevel() >= required.MinLevel;
}

bool IllnessHelper::MayChangeCurability(const INotificationContainer& news) {
    return news.First<NotificationChanged>() || news.First<NotificationEntryAdded>() ||
           news.First<NotificationEntryRemoved>();
}

std::vector<const IllnessRequiredCabinetConfig*> IllnessExtensions::GetUnlockedRequiredCabinets(
    const IllnessConfig& illness, const UserEntity& user) {
    // The pointers lead into the illness's own config, so they are valid only as long as it is.
    std::vector<const IllnessRequiredCabinetConfig*> unlocked;
    for (const auto& required : illness.RequiredCabinets)
        if (user.RoomContainer().IsCabinetUnlocked(required.CabinetTypeId)) unlocked.push_back(&required);
    return unlocked;
}

} // namespace wardwell
