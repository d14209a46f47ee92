/*
 * Declares three HUD components around running effects: a timer for a single effect, a button
 * panel that keeps a map of such timers, and a separate countdown for doubled income. The panel
 * holds an instantiator, a template and a place in the scene for its timers, and owns the listener
 * on the effects until it is destroyed. All three take their services by reference in the
 * constructor, so those services must outlive them. Their scene parts arrive later, through Read,
 * and must not be used before it.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/util/notification_listener.h"
#include "engine/scene/component.h"
#include "engine/templates/template_library.h"
#include "model/effects/effect_entity.h"

namespace wardwell {

// Forward declarations are enough while this header holds these types only by reference or handle.
// A source that calls into them has to include their full headers.
class EffectContainer;
class IClock;
class IConfigManager;
class ISceneObjectInstantiator;
class ISkillResolver;
class Label;
class Picture;
class SpriteManager;
class UISimpleButton;
class UITimer;

/// One active effect, with the time that it has left.
class UIHudEffectTimer final : public Component {
public:
    UIHudEffectTimer(const IClock& clock, const SpriteManager& spriteManager, const IConfigManager& configManager,
                     const ISkillResolver& skillResolver)
        : _clock(clock), _spriteManager(spriteManager), _configManager(configManager), _skillResolver(skillResolver) {}
    void Read(FieldReader& read) override;

    void SetContent(EffectPtr effect);

private:
    void Update() override;

    const IClock& _clock;
    const SpriteManager& _spriteManager;
    const IConfigManager& _configManager;
    const ISkillResolver& _skillResolver;
    Handle<Picture> _icon;
    Handle<Label> _boostNameText;
    Handle<UITimer> _timeLeft;
    Handle<SceneObject> _foreverText, _warningIcon;
    int _secondsUntilWarning = 15;
    EffectPtr _effect;
    std::int64_t _skillBoost = 0;
};

/// A button that counts the active effects, and unfolds into their timers.
class UIHudPanelWidgetTimerBoost final : public Component {
public:
    UIHudPanelWidgetTimerBoost(const EffectContainer& effectContainer, ISceneObjectInstantiator& instantiator,
                               INotificationListenerFactory& listenerFactory)
        : _effectContainer(effectContainer), _instantiator(instantiator), _listenerFactory(listenerFactory) {}
    void Read(FieldReader& read) override;

    void SetContent();

private:
    // Drops the listener as soon as the scene object goes, without waiting for the C++ destructor,
    // so it is gone when this returns. Resetting an empty pointer does nothing.
    void OnDestroy() override { _effectContainerListener.reset(); }
    void UpdateEffectsList();
    void RefreshTimersHud();
    void RefreshNotification();
    /// It stays closed while there is nothing to list.
    void ToggleVisuals(bool isOpen);
    void ShowTimersOf(const std::vector<EffectPtr>& effects);

    const EffectContainer& _effectContainer;
    ISceneObjectInstantiator& _instantiator;
    INotificationListenerFactory& _listenerFactory;
    TemplateRef _effectTimerTemplate = nullptr;
    Handle<SceneObject> _effectTimersPlace, _background, _effectCounterNotification;
    Handle<Label> _effectCounterText;
    Handle<UISimpleButton> _openButton, _closeButton;
    // Owned here alone. The inline OnDestroy deletes the listener, so its full type must be known
    // in this header.
    std::unique_ptr<NotificationListener> _effectContainerListener;
    bool _isOpen = false;
    std::vector<EffectPtr> _hudEffects;
    /// By effect config key.
    std::map<std::string, Handle<UIHudEffectTimer>> _effectTimerElements;
};

/// Counts down the doubled income, while there is any.
class UIX2BonusCampaignHud final : public Component {
public:
    UIX2BonusCampaignHud(const IConfigManager& configManager, const EffectContainer& effectContainer,
                         const IClock& clock)
        : _configManager(configManager), _effectContainer(effectContainer), _clock(clock) {}
    void Read(FieldReader& read) override;

private:
    // Runs the first update as part of the start, so the panel does not keep its template state
    // until the next tick.
    void Start() override { Update(); }
    void Update() override;

    const IConfigManager& _configManager;
    const EffectContainer& _effectContainer;
    const IClock& _clock;
    Handle<SceneObject> _timerPanel;
    Handle<UITimer> _uiTimer;
};

} // namespace wardwell
