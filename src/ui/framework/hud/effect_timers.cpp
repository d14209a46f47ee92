/*
 * Shows running effects on the HUD as a foldable list of timers and as a separate bonus timer.
 * When the effect container reports a change, the list is filtered anew, then the counter, the
 * buttons and the timers are brought in line with it. Each timer works out its remaining time from
 * the clock on every update, so the passing of time needs no notification.
 */
#include "ui/framework/hud/effect_timers.h"

#include <chrono>
#include <utility>

#include "app/util/resource_manager.h"
#include "app/util/scene_object_instantiator.h"
#include "config/configs.h"
#include "engine/canvas/label.h"
#include "engine/canvas/picture.h"
#include "engine/templates/template_fields.h"
#include "model/clock/clock.h"
#include "model/effects/effect_container.h"
#include "model/notifications/notifications.h"
#include "model/skills/skill_resolver_interfaces.h"
#include "ui/elements/buttons/simple_buttons.h"
#include "ui/elements/display/time_displays.h"

namespace wardwell {

void UIHudEffectTimer::Read(FieldReader& read) {
    read("icon", _icon)("boostNameText", _boostNameText)("timeLeft", _timeLeft);
    read("foreverText", _foreverText)("warningIcon", _warningIcon)("secondsUntilWarning", _secondsUntilWarning);
}

void UIHudEffectTimer::SetContent(EffectPtr effect) {
    _effect = std::move(effect);
    // An effect without this component leaves the icon and name untouched.
    if (const auto* look = _effect->Config().Components.First<EffectHudTimerConfig>()) {
        _icon->SetSprite(_spriteManager.GetSprite(look->IconResourceIdRef()));
        const auto* name = look->EffectNameLocatizationIdRef();
        const auto text = name ? name->Text() : std::string();
        // A missing or empty name shows up as a visible placeholder.
        _boostNameText->SetText(text.empty() ? "NEED EffectName" : text);
    }
    // Read once per filling, so a later change of the skill shows when the timer is next filled.
    _skillBoost = _skillResolver.GetSkill(_configManager.Constant().CabinetBoostDurationSkillID).ToInt64();
    // Fills in the time now instead of leaving it to the next update.
    Update();
}

void UIHudEffectTimer::Update() {
    // Updates may come before the first effect is set.
    if (!_effect) return;
    const bool forever = _effect->ExpiredAt() == EffectEntity::NoExpiry;
    const std::chrono::milliseconds timeLeft(AddTicks(_effect->ExpiredAt() - _clock.NowTicks(), _skillBoost));
    _foreverText->SetActive(forever);
    _timeLeft->Object().SetActive(!forever);
    // The limit itself counts: with 60 seconds configured, the warning appears at exactly 60
    // seconds left.
    _warningIcon->SetActive(!forever && timeLeft <= std::chrono::seconds(_secondsUntilWarning));
    if (!forever) _timeLeft->SetContent(timeLeft);
}

void UIHudPanelWidgetTimerBoost::Read(FieldReader& read) {
    read("effectTimerTemplate", _effectTimerTemplate)("effectTimersPlace", _effectTimersPlace);
    read("effectCounterNotification", _effectCounterNotification)("effectCounterText", _effectCounterText);
    read("background", _background)("openButton", _openButton)("closeButton", _closeButton);
}

void UIHudPanelWidgetTimerBoost::SetContent() {
    _listenerFactory.ReuseAndListen(_effectContainerListener, &_effectContainer, [this](const auto& batch) {
        if (batch.First(NotificationChanged::NotificationName)) RefreshTimersHud();
    });
    _effectTimersPlace->DestroyChildren();
    _openButton->OnClick = [this] { ToggleVisuals(true); };
    _closeButton->OnClick = [this] { ToggleVisuals(false); };
    // Comes after the place is emptied, as it may put new timers there.
    RefreshTimersHud();
}

void UIHudPanelWidgetTimerBoost::UpdateEffectsList() {
    _hudEffects = _effectContainer.Effects();
    // Effects whose config has no HUD timer are neither counted nor listed.
    std::erase_if(_hudEffects,
                  [](const EffectPtr& effect) { return !effect->Config().Components.First<EffectHudTimerConfig>(); });
}

void UIHudPanelWidgetTimerBoost::RefreshTimersHud() {
    UpdateEffectsList();
    RefreshNotification();
    // Passing the present state keeps an open list open. Once the effects run out it closes, and
    // new ones do not reopen it.
    ToggleVisuals(_isOpen);
}

void UIHudPanelWidgetTimerBoost::RefreshNotification() {
    _effectCounterNotification->SetActive(!_hudEffects.empty());
    _effectCounterText->SetText("+" + std::to_string(_hudEffects.size()));
}

// Relies on an up-to-date effect list. With no effects both buttons are hidden; otherwise the open
// or the close button shows, whichever applies.
void UIHudPanelWidgetTimerBoost::ToggleVisuals(bool isOpen) {
    _isOpen = isOpen && !_hudEffects.empty();
    _openButton->SetVisibility(!_isOpen && !_hudEffects.empty());
    _closeButton->SetVisibility(_isOpen);
    _background->SetActive(_isOpen);
    // Folding the list hands over no effects, which destroys its timers.
    ShowTimersOf(_isOpen ? _hudEffects : std::vector<EffectPtr>());
}

void UIHudPanelWidgetTimerBoost::ShowTimersOf(const std::vector<EffectPtr>& effects) {
    // Timers move from the old map to the new one. Going from keys A and B to B and C keeps B's
    // timer, creates C's and destroys A's.
    auto leftOver = std::exchange(_effectTimerElements, {});
    for (const auto& effect : effects) {
        const auto& key = effect->Config().Key;
        auto& timer = _effectTimerElements[key];
        // Effects that share a config key share one timer, filled from the first of them.
        if (timer) continue;
        // Taking the timer out leaves null behind, so the clean-up below passes over it. An
        // unknown key also yields null.
        timer = std::exchange(leftOver[key], nullptr);
        if (!timer)
            timer = _instantiator.InstantiateWithComponent<UIHudEffectTimer>(_effectTimerTemplate,
                                                                             _effectTimersPlace.Get());
        // A timer that stays is filled too: its effect may have given way to another of the same config.
        timer->SetContent(effect);
    }
    for (const auto& [key, timer] : leftOver)
        if (timer) timer->Object().Destroy();
}

void UIX2BonusCampaignHud::Read(FieldReader& read) {
    read("timerPanel", _timerPanel)("uiTimer", _uiTimer);
}

// Looks the effect up on each update, so the panel appears and vanishes without a listener. An
// unset config counts as no effect.
void UIX2BonusCampaignHud::Update() {
    const auto* config = _configManager.EarnBonusConstants().DisplayTimerEffectIdRef();
    const auto effect = config ? _effectContainer.Find(config->Key) : nullptr;
    _timerPanel->SetActive(effect != nullptr);
    if (effect) _uiTimer->SetContent(std::chrono::milliseconds(effect->ExpiredAt() - _clock.NowTicks()));
}

} // namespace wardwell
