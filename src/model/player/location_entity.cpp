#include "model/player/location_entity.h"

#include "base/format.h"
#include "config/places/location_configs.h"
#include "model/notifications/notifications.h"
#include "model/save/decoders/player_decoders.h"
#include "model/save/encoder.h"
#include "model/save/saved_row.h"
#include "model/skills/skill_values.h"

namespace wardwell {

void LocationEntity::SetLocation(const LocationConfig& config) {
    _config = &config;
    _notifications.Post<NotificationChanged>(*this);
}

void LocationEntity::Encode(IEncoder& encoder) const {
    if (_config) encoder.Encode("LocationId", _config->Key);
}

void LocationEntity::SetupFromDecoder(const ILocationEntityDecoder& decoder) {
    const auto locationId = decoder.LocationId();
    const auto* config = locationId ? &SavedRow(_configManager.LocationTable(), *locationId) : nullptr;
    // Where the player is, there is something to build.
    if (config && !config->ConstructionSetIdRef())
        throw ArgumentError(Format("The saved game's location '{0}' has no construction set", config->Key));
    _config = config;
}

BigInteger LocationEntity::GetRawSumSkillGlobal(std::string_view skillId) const {
    return _config ? FirstSkillValue(_config->Skills, skillId) : 0;
}

BigInteger LocationEntity::GetRawMultiplierSkillGlobal(std::string_view skillId) const {
    return GetRawSumSkillGlobal(skillId);
}

} // namespace wardwell
