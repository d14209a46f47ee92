#pragma once

#include "config/members.h"

namespace wardwell {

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
