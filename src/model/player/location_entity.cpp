/*
 * Keeps the current location and answers skill queries from its skill list. Setting and loading
 * both pass through `Playable`, which refuses a location whose construction set is not in the
 * table, so `_config` is either null or a location that passed this test.
 */
#include "model/player/location_entity.h"

#include "base/format.h"
#include "config/configs.h"
#include "config/i_config_manager.h"
#include "model/notifications/notifications.h"
#include "model/save/decoders/player_decoders.h"
#include "model/save/encoder.h"
#include "model/save/saved_row.h"
#include "model/skills/skill_values.h"

namespace wardwell {
namespace {

/// A game elsewhere could not be played: it is neither set nor loaded.
const LocationConfig& Playable(const LocationConfig& config, const IConfigManager& configs) {
    // The argument itself is returned, so the address that the callers store is that of the config
    // and not of a copy.
    if (const auto lack = WhatLocationLacks(config, configs)) throw ArgumentError(*lack);
    return config;
}

} // namespace

std::optional<std::string> WhatLocationLacks(const LocationConfig& config, const IConfigManager& configs) {
    // Where the player is, there is something to build.
    if (!configs.ConstructionSetTable().Contains(config.ConstructionSetId))
        return Format("The location '{0}' has no construction set", config.Key);
    return std::nullopt;
}

void LocationEntity::SetLocation(const LocationConfig& config) {
    // `Playable` throws before the assignment, so a refused location leaves the old one in place
    // and posts nothing.
    _config = &Playable(config, _configManager);
    _notifications.Post<NotificationChanged>(*this);
}

void LocationEntity::Encode(IEncoder& encoder) const {
    if (_config) encoder.Encode("LocationId", _config->Key);
}

void LocationEntity::SetupFromDecoder(const ILocationEntityDecoder& decoder) {
    const auto locationId = decoder.LocationId();
    _config = locationId ? &Playable(SavedRow(_configManager.LocationTable(), *locationId), _configManager) : nullptr;
}

BigInteger LocationEntity::GetRawSumSkillGlobal(std::string_view skillId) const {
    return _config ? FirstSkillValue(_config->Skills, skillId) : 0;
}

// A location has one list of skills, so the same value serves as sum and as multiplier, and is 0
// while no location is set.
BigInteger LocationEntity::GetRawMultiplierSkillGlobal(std::string_view skillId) const {
    return GetRawSumSkillGlobal(skillId);
}

} // namespace wardwell
