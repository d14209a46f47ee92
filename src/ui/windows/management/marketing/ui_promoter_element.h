/*
 * Declares a card for one shop slot that is in one of three states at a time. `SetContent` ties
 * the card to a slot, and `IsCampaignRunning` lets the owner ask straight afterwards whether that
 * card should be the first one shown. The config pointers, the timer id and the price controller
 * are kept between calls, so the methods share them rather than passing them on.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "ui/elements/buttons/button_price_controller.h"

namespace wardwell {

class IClock;
class ICommandHandler;
class IconElement;
class Label;
class OfferLib;
class OffersService;
class Slider;
class TimerContainer;
class TimeSpanShortener;
struct OfferEntry;
struct ShopOfferConfig;
struct ShopSlotConfig;

/// The promoter of one shop slot: for hire, barred while another works, or running a campaign.
class UIPromoterElement final : public Component {
public:
    UIPromoterElement(OffersService& offers, const OfferLib& offerLib, const TimerContainer& timers,
                      const IClock& clock, const TimeSpanShortener& timeShortener, ICommandHandler& commandHandler,
                      ButtonPriceController::IFactory& priceControllers)
        : _offers(offers),
          _offerLib(offerLib),
          _timers(timers),
          _clock(clock),
          _timeShortener(timeShortener),
          _commandHandler(commandHandler),
          _priceControllers(priceControllers) {}
    void Read(FieldReader& read) override;

    void SetContent(const ShopSlotConfig& shopSlotConfig);
    // Answers from the stored state alone, so it is false on a new element, which starts as
    // `Available`.
    bool IsCampaignRunning() const { return _state == State::Progress; }
    void HireButtonClicked();

private:
    enum class State { Available, Disabled, Progress };

    void Update() override;
    // Frees the price controller when the component is destroyed, ahead of the destructor; with no
    // controller the reset does nothing.
    void OnDestroy() override { _buttonPriceController.reset(); }
    void FollowOffer();
    void Enter(State state, const ShopOfferConfig* mainOffer);
    void ShowPromoter() const;
    void ShowPrice() const;
    void ShowTimeLeft() const;
    PricePair Price() const;

    // The element holds these as references and owns none of them, so they must outlive it.
    OffersService& _offers;
    const OfferLib& _offerLib;
    const TimerContainer& _timers;
    const IClock& _clock;
    const TimeSpanShortener& _timeShortener;
    ICommandHandler& _commandHandler;
    ButtonPriceController::IFactory& _priceControllers;

    Handle<SceneObject> _unActiveStateObject, _activeStateObject, _disabledStateObject;
    Handle<IconElement> _promoterImage;
    Handle<Label> _promoterTitleText, _promoterDescriptionText, _boostPercentText, _boostTimeText, _boostActiveTimeText;
    Handle<UIButtonPriceHold> _hirePriceButton;
    Handle<Slider> _campaignProgress;

    // Plain pointers that start null; destroying the element leaves their targets alone.
    const ShopSlotConfig* _shopSlotConfig = nullptr;
    const OfferEntry* _lastAvailableOffer = nullptr;
    const ShopOfferConfig* _mainOfferConfig = nullptr;
    State _state = State::Available;
    std::string _timerId;
    std::unique_ptr<ButtonPriceController> _buttonPriceController;
};

} // namespace wardwell
