/*
 * Loads what all rooms have in common, plus the small components attached to them.
 * `IRoomConfig::Read` fills the shared part and is called explicitly from the `Read` of the
 * concrete rooms.
 */
#include "config/rooms/room_config.h"

#include "base/field_reader.h"

namespace wardwell {

void RoomTypeConfig::Read(FieldReader& read) {
    read("key", Key)("slotIndex", SlotIndex)("openWindowTriggerId", OpenWindowTriggerId);
}

void RoomBornBonusConfig::Read(FieldReader& read) {
    read("bonusId", BonusId);
}

void CabinetComponentSkillConfig::Read(FieldReader& read) {
    read("skillId", SkillId)("value", Value);
}

void CabinetComponentDescriptionConfig::Read(FieldReader& read) {
    read("localizationId", LocalizationId);
}

void CabinetComponentIllnessUnlockConfig::Read(FieldReader& read) {
    read("illnessId", IllnessId);
}

void CabinetComponentViewMarketingConfig::Read(FieldReader& read) {
    read("nextCabinetDeltaProfit", NextCabinetDeltaProfit);
}

void IRoomConfig::Read(FieldReader& read) {
    // `Components` can mix kinds in one list; `GetFirstComponent` asks for the first of a given
    // type, so order counts when a kind appears twice.
    read("key", Key)("roomTypeId", RoomTypeId)("resourceId", ResourceId)("components", Components);
}

void DeviceConfig::Read(FieldReader& read) {
    read("price", Price);
}

} // namespace wardwell
