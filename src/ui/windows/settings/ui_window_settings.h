/*
 * The settings window's interface and state. Its services are references that it does not own, its
 * widgets are handles bound in Read, and the language entries and slider subscriptions are rebuilt
 * by each SetContent. Read therefore has to come before SetContent.
 */
#pragma once

#include <utility>
#include <vector>

#include "ui/framework/window_base.h"

namespace wardwell {

class AudioManager;
class IAnalyticsService;
class ILanguageManager;
class IPlayerDataProvider;
class ISceneObjectInstantiator;
class Label;
class SendMailHelper;
class Slider;
class ToggleGroup;
class UIHeaderBlock;
class UILanguageToggle;
class UISimpleButton;
class UIWindowsManager;
struct LocalizationLanguageConfig;

/// Music, sound and language, the feedback mail, and the ids that the support asks for.
class UIWindowSettings final : public UIWindowBase {
public:
    UIWindowSettings(const SendMailHelper& mail, AudioManager& audioManager, UIWindowsManager& windowManager,
                     const IPlayerDataProvider& playerData, ILanguageManager& languages,
                     ISceneObjectInstantiator& instantiator, IAnalyticsService& analytics)
        : _mail(mail),
          _audioManager(audioManager),
          _windowManager(windowManager),
          _playerData(playerData),
          _languages(languages),
          _instantiator(instantiator),
          _analytics(analytics) {}

    void Read(FieldReader& read) override;
    void SetContent();

private:
    // `mute` is the AudioManager method that the slider drives; it receives true to mute and false
    // to unmute.
    void BindSwitch(Slider& slider, bool isMuted, void (AudioManager::*mute)(bool));
    void BindButtons();
    void LoadLanguages();
    // Needs the list that LoadLanguages builds; it rewrites the caption and moves the current
    // entry, without creating any.
    void RefreshLanguageDisplay();
    void ConfirmLanguage();

    const SendMailHelper& _mail;
    AudioManager& _audioManager;
    UIWindowsManager& _windowManager;
    const IPlayerDataProvider& _playerData;
    ILanguageManager& _languages;
    ISceneObjectInstantiator& _instantiator;
    IAnalyticsService& _analytics;

    Handle<UIHeaderBlock> _header;
    Handle<Slider> _musicSlider, _soundSlider;
    Handle<UISimpleButton> _selectLanguageButton, _confirmSelectionButton, _feedbackButton;
    /// Folded away until the player asks for another language.
    Handle<SceneObject> _languagePanel;
    Handle<ToggleGroup> _togglesParent;
    Handle<Label> _selectedLanguage, _statUserIdText, _deviceIdText, _appVersionText;

    // Pairs each language with its entry, so that the toggle found on leads straight to the config
    // to apply. The config pointers are not owned and must stay valid until the list is rebuilt.
    std::vector<std::pair<const LocalizationLanguageConfig*, Handle<UILanguageToggle>>> _languageToggles;
    // One subscription for each slider; the handlers capture this.
    Subscriptions _switches;
};

} // namespace wardwell
