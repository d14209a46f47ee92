/*
 * Fills one language entry with its title and state, joins it to its siblings' toggle group, and
 * plays a sound when it is switched on.
 */
#include "ui/windows/settings/ui_language_toggle.h"

#include "engine/canvas/label.h"
#include "engine/controls/toggle.h"
#include "engine/templates/template_fields.h"
#include "world/audio/audio_manager.h"
#include "world/audio/main_camera_audio_sources.h"

namespace wardwell {

void UILanguageToggle::Read(FieldReader& read) {
    read("title", _title)("toggle", _toggle);
}

void UILanguageToggle::Initialize(std::string_view languageTitle, bool isToggleOn, ToggleGroup& toggleGroup) {
    _title->SetText(languageTitle);
    _toggle->SetOn(isToggleOn);
    _toggle->SetGroup(&toggleGroup);
    // Subscribed after SetOn, so filling the list stays silent. The entry being switched off plays
    // nothing.
    _changed = _toggle->Changed.Subscribe([this](bool isOn) {
        if (isOn) _audioManager.PlaySound(ButtonChangeSoundKey, *_audioSources.UIAudioSource);
    });
}

bool UILanguageToggle::IsOn() const {
    return _toggle->IsOn();
}

} // namespace wardwell
