/*
 * Ties the income campaign's window to the model: containers, clock and configs are read for
 * display, and purchases go out through the command handler. SetContent needs the handles that
 * Read fills, and it starts the timer hook that OnDestroy stops. The chosen offer, its ads
 * controller and the hook are the state kept between refreshes.
 */
#pragma once

#include <memory>

#include "app/clock/update_frame_service.h"
#include "ui/elements/buttons/ads_button.h"
#include "ui/framework/window_base.h"

namespace wardwell {

class EffectContainer;
class IClock;
class ICommandHandler;
class IConfigManager;
class ISkillResolver;
class MoneyShortener;
class OffersService;
class ParameterContainer;
class TimerContainer;
class UICampaignProgressBlock;
class UITimer;
struct ShopOfferConfig;

/// The campaign in which each ad doubles the income for a while, and a full row of them pays a reward.
class UIWindowEarnX2 final : public UIWindowBase {
public:
    UIWindowEarnX2(const IConfigManager& configManager, const EffectContainer& effects,
                   const ParameterContainer& parameters, const TimerContainer& timers, const ISkillResolver& skills,
                   const IClock& clock, const MoneyShortener& moneyShortener, OffersService& offers,
                   ICommandHandler& commandHandler, ButtonAdsController::IFactory& adsControllers,
                   UpdateFrameService::IFactory& hookFactory)
        : _configManager(configManager),
          _effects(effects),
          _parameters(parameters),
          _timers(timers),
          _skills(skills),
          _clock(clock),
          _moneyShortener(moneyShortener),
          _offers(offers),
          _commandHandler(commandHandler),
          _adsControllers(adsControllers),
          _hookFactory(hookFactory) {}

    void Read(FieldReader& read) override;
    bool ClosesOnBackKey() const override { return false; }
    void SetContent();

private:
    void Update() override;
    // The hook's callback captures the window, so it has to stop before the window is gone.
    void OnDestroy() override { _hook.reset(); }
    /// Null while nothing is on sale.
    const ShopOfferConfig* ChooseOffer() const;
    void UpdateState();
    // Runs from the hook as well as from SetContent, so it reads its values afresh on each call.
    void UpdateTimers();

    // The services are held by reference and not owned, so they must outlive the window.
    const IConfigManager& _configManager;
    const EffectContainer& _effects;
    const ParameterContainer& _parameters;
    const TimerContainer& _timers;
    const ISkillResolver& _skills;
    const IClock& _clock;
    const MoneyShortener& _moneyShortener;
    OffersService& _offers;
    ICommandHandler& _commandHandler;
    ButtonAdsController::IFactory& _adsControllers;
    UpdateFrameService::IFactory& _hookFactory;

    Handle<UISimpleButton> _closeButton;
    Handle<UITimer> _remainingTime, _cooldownTimer;
    Handle<UICampaignProgressBlock> _campaignProgress;
    Handle<UIButtonAds> _adsButton;
    Handle<SceneObject> _cooldownPanel;

    // Compared by address in Update to notice that the slot has moved on to another offer.
    const ShopOfferConfig* _currentOffer = nullptr;
    std::unique_ptr<UpdateFrameService> _hook;
    // Replaced by each UpdateState, because its callback is tied to the offer chosen at that time.
    std::unique_ptr<ButtonAdsController> _adsController;
};

} // namespace wardwell
