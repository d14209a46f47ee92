#include "model/player/location_entity.h"

#include "base/format.h"
#include "config/places/location_configs.h"
#include "model/notifications/notifications.h"
#include "model/save/decoders/player_decoders.h"
#include "model/save/encoder.h"
#include "model/save/saved_row.h"
#include "model/skills/skill_values.h"

namespace wardwell {
namespace {

/// Where the player is, there is something to build: a game elsewhere could not be played, and is neither loaded nor
/// saved.
const LocationConfig& Playable(const LocationConfig& config) {
    if (!config.ConstructionSetIdRef())
        throw ArgumentError(Format("The location '{0}' has no construction set", config.Key));
    return config;
}

} // namespace

void LocationEntity::SetLocation(const LocationConfig& config) {
    _config = &config;
    _notifications.Post<NotificationChanged>(*this);
}

void LocationEntity::Encode(IEncoder& encoder) const {
    if (_config) encoder.Encode("LocationId", Playable(*_config).Key);
}

void LocationEntity::SetupFromDecoder(const ILocationEntityDecoder& decoder) {
    const auto locationId = decoder.LocationId();
    _config = locationId ? &Playable(SavedRow(_configManager.LocationTable(), *locationId)) : nullptr;
}

BigInteger LocationEntity::GetRawSumSkillGlobal(std::string_view skillId) const {
    return _config ? FirstSkillValue(_config->Skills, skillId) : 0;
}

BigInteger LocationEntity::GetRawMultiplierSkillGlobal(std::string_view skillId) const {
    return GetRawSumSkillGlobal(skillId);
}

} // namespace wardwell
