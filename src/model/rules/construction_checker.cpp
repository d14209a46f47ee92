/*
 * Tells which constructions of the player's current location are already built and which comes
 * next, judging by the rooms that stand in the container. No separate record of finished
 * constructions is consulted, so removing a room can make its construction count as not built
 * again.
 */
#include "model/rules/construction_checker.h"

#include <algorithm>
#include <array>

#include "base/error.h"
#include "base/format.h"
#include "config/i_config_manager.h"
#include "config/places/construction_configs.h"
#include "config/places/location_configs.h"
#include "config/rooms/room_config.h"
#include "model/game/user_entity.h"
#include "model/player/location_entity.h"
#include "model/rooms/room_container.h"
#include "model/wallet/wallet.h"

namespace wardwell {
namespace {

const LocationConfig& CurrentLocationOf(const UserEntity& user) {
    return Required(user.Location().Config(), "The player's location");
}

} // namespace

std::string_view ToString(ConstructionErrors error) {
    return std::array{"Success", "NoMoney", "InProgress", "AlreadyBuilt", "Locked"}.at(static_cast<std::size_t>(error));
}

ConstructionErrors ConstructionChecker::CheckCanConstruct(const ConstructionSetConfig& set, int index,
                                                          bool /*checkLocked*/) const {
    // The index is checked while still signed, before the cast below would turn a negative one
    // into a huge position.
    if (index < 0 || index >= std::ssize(set.Constructions))
        throw ArgumentOutOfRangeError(Format("Construction set {0} has no construction {1}", set.Key, index));
    const auto& construction =
        _configManager.ConstructionTable().At(set.Constructions[static_cast<std::size_t>(index)]);
    return IsBuildingExists(construction) ? ConstructionErrors::AlreadyBuilt : ConstructionErrors::Success;
}

// One standing room out of the construction's list is enough, matched by config key.
bool ConstructionChecker::IsBuildingExists(const ConstructionConfig& construction) const {
    return std::ranges::any_of(_user.RoomContainer().Rooms(), [&](const RoomPtr& room) {
        return std::ranges::find(construction.Rooms, room->Config().Key) != construction.Rooms.end();
    });
}

bool ConstructionChecker::ConstructionLockedLocationAvailable(const ConstructionLockedLocationConfig& config) const {
    const auto& location = Required(config.LocationIdRef(), "The locked location");
    if (location.View.As<LocationViewComingSoonConfig>()) return false;
    // Only the location directly after the current one qualifies: from order 3 that is order 4.
    // The sum is made in 64 bits so that the largest order cannot overflow.
    return location.Order == std::int64_t{CurrentLocationOf(_user).Order} + 1 &&
           _user.Wallet().Amount(location.Price.MoneyId) >= location.Price.Amount();
}

const ConstructionConfig* ConstructionChecker::GetCurrentConstruction() const {
    // The order within the set decides what comes next. The result points into the construction
    // table, and null means that the whole set is built.
    for (const auto& id : GetCurrentSet().Constructions)
        if (const auto& construction = _configManager.ConstructionTable().At(id); !IsBuildingExists(construction))
            return &construction;
    return nullptr;
}

const ConstructionSetConfig& ConstructionChecker::GetCurrentSet() const {
    return Required(CurrentLocationOf(_user).ConstructionSetIdRef(), "The location's construction set");
}

} // namespace wardwell
