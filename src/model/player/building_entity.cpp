/*
 * Switches the current building and saves it by its key. Having no building is a state of its own:
 * nothing is written for it, and a save without the id loads as null.
 */
#include "model/player/building_entity.h"

#include "config/places/location_configs.h"
#include "model/notifications/notifications.h"
#include "model/save/decoders/player_decoders.h"
#include "model/save/encoder.h"
#include "model/save/saved_row.h"

namespace wardwell {

void BuildingEntity::SetBuilding(const BuildingConfig* config) {
    _config = config;
    _notifications.Post<NotificationChanged>(*this);
}

void BuildingEntity::Encode(IEncoder& encoder) const {
    if (_config) encoder.Encode("BuildingId", _config->Key);
}

// Sets the field directly, so loading posts no notification.
void BuildingEntity::SetupFromDecoder(const IBuildingEntityDecoder& decoder) {
    const auto buildingId = decoder.BuildingId();
    _config = buildingId ? &SavedRow(_configManager.BuildingTable(), *buildingId) : nullptr;
}

} // namespace wardwell
