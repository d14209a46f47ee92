/*
 * Holds one member's placement and works out what their config's skills grant. SetIntoRoom and
 * SetAsDirector keep room and directorship exclusive, while the plain setters write one field each
 * and serve the factory when it restores a save. The skill methods do not look at the assigned
 * flag; the staff container filters by it before asking.
 */
#include "model/staff/staff_entity.h"

#include "base/numeric.h"
#include "config/constants/constant_config.h"
#include "config/rooms/room_config.h"
#include "config/staff/staff_configs.h"
#include "model/save/decoders/player_decoders.h"
#include "model/save/encoder.h"
#include "model/save/saved_row.h"

namespace wardwell {

void StaffEntity::SetIntoRoom(const IRoomConfig* config) {
    const auto roomTypeId = config ? std::string_view(config->RoomTypeId) : std::string_view();
    // An unchanged room returns early, so taking a roomless director out of any room does not end
    // the directorship.
    if (roomTypeId == _roomTypeId) return;
    _isDirector = false;
    _roomTypeId = roomTypeId;
}

void StaffEntity::SetAsDirector(bool isDirector) {
    // Leaving a room clears the director flag, so the flag must be set afterwards. Stepping down
    // leaves the room type as it is.
    if (isDirector) SetIntoRoom(nullptr);
    _isDirector = isDirector;
}

void StaffEntity::Encode(IEncoder& encoder) const {
    encoder.Encode("ConfigKey", _config.Key);
    encoder.EncodeOptionalId("RoomConfigId", _roomTypeId);
    encoder.Encode("IsDirector", _isDirector);
    encoder.Encode("IsAssigned", _isAssigned);
}

std::int64_t StaffEntity::GetRawSumSkill(std::string_view skillId, const RoomTypeConfig* contextRoomType) const {
    // The first offline time entry answers alone, whatever the room, and boosts are not added to
    // it. Without such an entry the ordinary sum applies.
    if (skillId == _configManager.Constant().OfflineDurationSkillId)
        if (const auto* offlineTime = _config.Skills.First<StaffBoostOfflineTimeConfig>()) return offlineTime->Value;

    std::int64_t sum = 0;
    for (const auto* skill : _config.Skills()) sum += ValueOf(skill, skillId, contextRoomType);
    return sum;
}

std::int64_t StaffEntity::GetRawMultiplierSkill(std::string_view skillId, const RoomTypeConfig* contextRoomType) const {
    std::int64_t product = 100;
    // Entries for other skills yield 0 and leave the product alone, as 110 * 100 / 100 = 110.
    // Boosts of 10 and 15 go from 100 to 110 to 126, so the result is 26.
    for (const auto* skill : _config.Skills())
        product = WrappingMultiply(product, ValueOf(skill, skillId, contextRoomType) + 100) / 100;
    return product - 100;
}

std::int64_t StaffEntity::ValueOf(const IConfig* skill, std::string_view skillId,
                                  const RoomTypeConfig* contextRoomType) const {
    // The list mixes kinds of skill configs, and those that are not boosts grant 0 here.
    const auto* boost = dynamic_cast<const StaffBoostSkillConfig*>(skill);
    if (!boost || boost->SkillId != skillId) return 0;
    const bool isOwnRoom = contextRoomType && contextRoomType->Key == _roomTypeId;
    // A boost limited to the current cabinet needs a context room equal to the member's own, so it
    // gives 0 when the context is null.
    return isOwnRoom || !boost->CurrentCabinetOnly ? boost->Value : 0;
}

StaffPtr StaffEntityFactory::Create(const StaffConfig& config) const {
    return std::make_shared<StaffEntity>(config, _configManager);
}

StaffPtr StaffEntityFactory::CreateFromDecoder(const IStaffEntityDecoder& decoder) const {
    auto member = Create(SavedRow(_configManager.StaffTable(), decoder.ConfigKey()));
    // A missing room id becomes the empty one. SetIntoRoom would need a room config and could
    // clear the director flag.
    member->SetRoomTypeId(decoder.RoomConfigId().value_or(""));
    member->SetIsDirector(decoder.IsDirector());
    member->SetIsAssigned(decoder.IsAssigned());
    return member;
}

} // namespace wardwell
