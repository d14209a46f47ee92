/*
 * Fills the settings window and reacts to its controls. SetContent is the entry point: it binds
 * the two sliders, builds the language list, wires the buttons and writes the id lines. A slider
 * acts on the audio manager at once, whereas a language choice stays in the toggles until
 * ConfirmLanguage reads it, applies it and closes the windows.
 */
#include "ui/windows/settings/ui_window_settings.h"

#include <algorithm>

#include "app/services/localization/language_manager.h"
#include "app/services/player_data/player_data_provider.h"
#include "app/util/scene_object_instantiator.h"
#include "config/assets/localization_configs.h"
#include "engine/canvas/label.h"
#include "engine/controls/slider.h"
#include "engine/controls/toggle.h"
#include "engine/templates/template_fields.h"
#include "model/player/audio_entity.h"
#include "model/services/analytics_service.h"
#include "ui/elements/buttons/simple_buttons.h"
#include "ui/elements/display/captioned_pictures.h"
#include "ui/framework/windows_manager.h"
#include "ui/windows/settings/send_mail_helper.h"
#include "ui/windows/settings/ui_language_toggle.h"
#include "world/audio/audio_manager.h"

namespace wardwell {

void UIWindowSettings::Read(FieldReader& read) {
    read("header", _header)("musicSlider", _musicSlider)("soundSlider", _soundSlider)("feedbackButton",
                                                                                      _feedbackButton);
    read("selectedLanguage", _selectedLanguage)("selectLanguageButton", _selectLanguageButton);
    read("languagePanel", _languagePanel)("togglesParent", _togglesParent);
    read("confirmSelectionButton", _confirmSelectionButton);
    read("statUserIdText", _statUserIdText)("deviceIdText", _deviceIdText)("appVersionText", _appVersionText);
}

void UIWindowSettings::SetContent() {
    _analytics.GetAnalyticsUserId({});
    // Without this, filling the window again would add a second pair of handlers beside the first.
    _switches.clear();
    BindSwitch(*_musicSlider, _audioManager.AudioEntity().MusicMuted(), &AudioManager::MuteMusic);
    BindSwitch(*_soundSlider, _audioManager.AudioEntity().SoundMuted(), &AudioManager::MuteSound);
    LoadLanguages();
    BindButtons();
    _statUserIdText->SetText("UserID: " + _analytics.ServiceId());
    _deviceIdText->SetText("UniqueId: " + _playerData.DeviceId());
    _appVersionText->SetText("AppVersion: " + _playerData.AppVersion());
}

// Uses a slider as an on/off switch: muted is shown as 0, audible as 1. The value is set before
// subscribing, so filling the window neither clicks nor changes the audio state. Later, 0 or less
// mutes and anything above unmutes, so 0.3 calls mute(false). The member pointer lets music and
// sound share this code.
void UIWindowSettings::BindSwitch(Slider& slider, bool isMuted, void (AudioManager::*mute)(bool)) {
    slider.SetValue(isMuted ? 0 : 1);
    _switches.push_back(slider.Changed.Subscribe([this, mute](float value) {
        _audioManager.PlayUISound("ClickOnOff");
        std::invoke(mute, _audioManager, value <= 0);
    }));
}

void UIWindowSettings::BindButtons() {
    _header->SetContent([this] { Close(); }, {}, {});
    // The id is read at the click instead of being captured here, so the mail carries what
    // ServiceId() returns at that moment.
    _feedbackButton->OnClick = [this] { _mail.SendFeedback(_analytics.ServiceId()); };
    _confirmSelectionButton->OnClick = [this] { ConfirmLanguage(); };
    // The same button unfolds and folds the panel. The refresh comes first, so the panel opens
    // with the current language on top.
    _selectLanguageButton->OnClick = [this] {
        RefreshLanguageDisplay();
        _languagePanel->SetActive(!_languagePanel->ActiveSelf());
    };
}

// The scene objects and the handles to them go together; keeping the old pairs would leave
// RefreshLanguageDisplay and ConfirmLanguage working on destroyed entries.
void UIWindowSettings::LoadLanguages() {
    _togglesParent->Object().DestroyChildren();
    _languageToggles.clear();
    for (const auto* language : _languages.SupportedLanguages()) {
        auto& toggle = _instantiator.InstantiateWithComponent<UILanguageToggle>("UI/Views/UILanguageToggle",
                                                                                &_togglesParent->Object());
        toggle.Initialize(language->Title, language->Key == _languages.LanguageConfig().Key, *_togglesParent);
        _languageToggles.emplace_back(language, toggle);
    }
    RefreshLanguageDisplay();
}

void UIWindowSettings::RefreshLanguageDisplay() {
    const auto& current = _languages.LanguageConfig();
    _selectedLanguage->SetText(current.Title);
    // Only the order on screen changes, not that of the vector: with A, B, C and C current, the
    // player sees C, A, B.
    for (const auto& [language, toggle] : _languageToggles)
        if (language->Key == current.Key) toggle->Object().SetSiblingIndex(0);
}

// Takes the first entry that is on. If none is on, the language stays as it was, but the windows
// are closed all the same.
void UIWindowSettings::ConfirmLanguage() {
    const auto chosen = std::ranges::find_if(_languageToggles, [](const auto& entry) { return entry.second->IsOn(); });
    if (chosen != _languageToggles.end()) _languages.SetLanguageConfig(*chosen->first);
    // An open window would keep the texts that it was filled with.
    _windowManager.CloseAllWindows();
}

} // namespace wardwell
