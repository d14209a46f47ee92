/*
 * Pairs the field names of effect rows with the members they fill, the plain expiring behaviour
 * using its base's Read as it stands and the room variant adding one field to it.
 */
#include "config/scripts/effect_configs.h"

#include "base/field_reader.h"

namespace wardwell {

void IEffectBehaviourExpireConfig::Read(FieldReader& read) {
    read("duration", Duration)("additiveSkillId", AdditiveSkillId);
}

void EffectBehaviourExpireForRoomConfig::Read(FieldReader& read) {
    // This override replaces the base version, so without the call `Duration` and
    // `AdditiveSkillId` would stay unread and keep their initial values.
    IEffectBehaviourExpireConfig::Read(read);
    read("associatedRoomType", AssociatedRoomType);
}

void EffectBehaviourTimerConfig::Read(FieldReader& read) {
    read("timerId", TimerId)("bonusId", BonusId)("suspendWhenTimerDone", SuspendWhenTimerDone);
}

void EffectDeviceVfxConfig::Read(FieldReader& read) {
    read("vfxResource", VfxResource)("cabinetTypeId", CabinetTypeId);
}

void EffectRoomVfxConfig::Read(FieldReader& read) {
    read("vfxResource", VfxResource)("roomTypeId", RoomTypeId);
}

void EffectHudTimerConfig::Read(FieldReader& read) {
    read("iconResourceId", IconResourceId)("effectNameLocatizationId", EffectNameLocatizationId);
}

void EffectConfig::Read(FieldReader& read) {
    read("key", Key)("title", Title)("skills", Skills)("skillsForEarnCalculation", SkillsForEarnCalculation);
    read("components", Components)("behaviour", Behaviour);
}

} // namespace wardwell
