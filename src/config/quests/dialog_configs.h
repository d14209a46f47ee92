#pragma once

#include <string_view>

#include "config/members.h"

namespace wardwell {

class IConfigManager;

/// One line of a dialog.
struct DialogReplicaConfig final : Config<"dialogReplica"> {
    Id<DialogCharacterConfig> Character;
    Id<LocalizationConfig> LocalizationId;
    bool ShowDownArrow = false;
    bool ShowBlackFade = false;
    Id<SoundConfig> VoiceSound;

    const DialogCharacterConfig* CharacterRef() const { return Character.Resolve(); }
    const LocalizationConfig* LocalizationIdRef() const { return LocalizationId.Resolve(); }
    const SoundConfig* VoiceSoundRef() const { return VoiceSound.Resolve(); }
    void Read(FieldReader& read) override;
};

/// A scripted conversation, and what happens after it.
struct DialogConfig final : Config<"dialog"> {
    std::string Key;
    std::string Title;
    bool PauseClock = false;
    std::vector<DialogReplicaConfig> Replicas;
    RawCommand CompleteBonus;

    void Read(FieldReader& read) override;
};

/// The dialog to open for an id: none for the empty id, and none for one that the tables lack, which could never be
/// shown nor closed and would hold back every other window; that one is logged. Whatever opens a dialog asks here, so
/// that the dialog the player has open is always one of the tables.
const DialogConfig* FindOpenableDialog(const IConfigManager& configManager, std::string_view dialogId);

/// A speaker in dialogs.
struct DialogCharacterConfig final : Config<"dialogCharacter"> {
    std::string Key;
    std::string Title;
    Id<LocalizationConfig> NameLocalizationId;
    Id<ResourceConfig> ResourceId;

    const LocalizationConfig* NameLocalizationIdRef() const { return NameLocalizationId.Resolve(); }
    const ResourceConfig* ResourceIdRef() const { return ResourceId.Resolve(); }
    void Read(FieldReader& read) override;
};

} // namespace wardwell
