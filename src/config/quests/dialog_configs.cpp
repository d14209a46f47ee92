/*
 * Binds the JSON properties of dialogs, their lines and speakers, and looks up the dialog to open
 * for an id.
 */
#include "config/quests/dialog_configs.h"

#include "base/field_reader.h"
#include "base/log.h"
#include "base/text.h"
#include "config/i_config_manager.h"

namespace wardwell {

void DialogReplicaConfig::Read(FieldReader& read) {
    read("character", Character)("localizationId", LocalizationId)("showDownArrow", ShowDownArrow);
    read("showBlackFade", ShowBlackFade)("voiceSound", VoiceSound);
}

void DialogConfig::Read(FieldReader& read) {
    // CompleteBonus stays raw JSON; reading the dialog does not run it.
    read("key", Key)("title", Title)("pauseClock", PauseClock)("replicas", Replicas)("completeBonus", CompleteBonus);
}

const DialogConfig* FindOpenableDialog(const IConfigManager& configManager, std::string_view dialogId) {
    // An empty id means that no dialog is wanted, so it returns before the lookup and logs
    // nothing, unlike an unknown id.
    if (dialogId.empty()) return nullptr;
    const auto* dialog = configManager.DialogTable().Find(dialogId);
    if (!dialog) Log::Warning("The dialog " + Quote(dialogId) + " does not exist, and is not shown");
    return dialog;
}

void DialogCharacterConfig::Read(FieldReader& read) {
    read("key", Key)("title", Title)("nameLocalizationId", NameLocalizationId)("resourceId", ResourceId);
}

} // namespace wardwell
