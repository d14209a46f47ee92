/*
 * Saves a reception as its config key alone and makes receptions from a given or a saved config
 * row.
 */
#include "model/rooms/reception_entity.h"

#include "config/i_config_manager.h"
#include "model/save/decoders/room_decoders.h"
#include "model/save/encoder.h"
#include "model/save/saved_row.h"

namespace wardwell {

void ReceptionEntity::Encode(IEncoder& encoder) const {
    // The instance id is not written here; CreateFromDecoder gets it as an argument.
    encoder.Encode("ReceptionConfig", _config.Key);
}

std::shared_ptr<ReceptionEntity> ReceptionFactory::Create(std::int64_t instanceId,
                                                          const ReceptionConfig& config) const {
    return std::make_shared<ReceptionEntity>(instanceId, config);
}

std::shared_ptr<ReceptionEntity> ReceptionFactory::CreateFromDecoder(std::int64_t instanceId,
                                                                     const IReceptionEntityDecoder& decoder) const {
    // Loading can go through Create because a reception has no state beyond its id and config.
    return Create(instanceId, SavedRow(_configManager.ReceptionTable(), decoder.ConfigId()));
}

} // namespace wardwell
