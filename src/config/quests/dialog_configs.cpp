#include "config/quests/dialog_configs.h"

#include "base/field_reader.h"

namespace wardwell {

void DialogReplicaConfig::Read(FieldReader& read) {
    read("character", Character)("localizationId", LocalizationId)("showDownArrow", ShowDownArrow);
    read("showBlackFade", ShowBlackFade)("voiceSound", VoiceSound);
}

void DialogConfig::Read(FieldReader& read) {
    read("key", Key)("title", Title)("pauseClock", PauseClock)("replicas", Replicas)("completeBonus", CompleteBonus);
}

void DialogCharacterConfig::Read(FieldReader& read) {
    read("key", Key)("title", Title)("nameLocalizationId", NameLocalizationId)("resourceId", ResourceId);
}

} // namespace wardwell
