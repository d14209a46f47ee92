/*
 * A language entry that only displays and remembers a choice; the owner fills it through
 * Initialize and later asks IsOn.
 */
#pragma once

#include <string_view>

#include "base/event.h"
#include "engine/scene/component.h"

namespace wardwell {

class AudioManager;
class Label;
class MainCameraAudioSources;
class Toggle;
class ToggleGroup;

/// One entry of the list of languages.
class UILanguageToggle final : public Component {
public:
    static constexpr std::string_view ButtonChangeSoundKey = "ButtonChange";

    UILanguageToggle(AudioManager& audioManager, MainCameraAudioSources& audioSources)
        : _audioManager(audioManager), _audioSources(audioSources) {}

    void Read(FieldReader& read) override;
    void Initialize(std::string_view languageTitle, bool isToggleOn, ToggleGroup& toggleGroup);

    bool IsOn() const;

private:
    AudioManager& _audioManager;
    MainCameraAudioSources& _audioSources;
    Handle<Label> _title;
    Handle<Toggle> _toggle;
    // Kept as a member because the handler captures this and uses the audio references. Another
    // Initialize replaces it.
    Subscription _changed;
};

} // namespace wardwell
