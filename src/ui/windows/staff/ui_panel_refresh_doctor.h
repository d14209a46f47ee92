/*
 * Declares a panel that is tied to one reroll offer by SetContent. The constructor stores only
 * references, so the timers, clock, controller factory, command handler and offers service must
 * outlive the panel. The scene handles come in through Read, which therefore has to run before
 * they are used. The price controller is owned here and ends with the component.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/event.h"
#include "engine/scene/component.h"
#include "ui/elements/buttons/button_price_controller.h"

namespace wardwell {

class IClock;
class ICommandHandler;
class OffersService;
class TimerContainer;
class UITimer;
struct OfferEntry;
struct ShopOfferConfig;

/// Sells a new choice of doctors, or counts down to the next free one.
class UIPanelRefreshDoctor final : public Component {
public:
    Event<> OnOfferBuy;

    UIPanelRefreshDoctor(const TimerContainer& timers, const IClock& clock,
                         ButtonPriceController::IFactory& priceControllers, ICommandHandler& commandHandler,
                         const OffersService& offersService)
        : _timers(timers),
          _clock(clock),
          _priceControllers(priceControllers),
          _commandHandler(commandHandler),
          _offersService(offersService) {}

    void Read(FieldReader& read) override;

    /// `refreshCallback` runs whenever the offer goes on or off sale.
    void SetContent(const ShopOfferConfig& rerollOffer, std::function<void()> refreshCallback);

private:
    void Update() override;
    // Ends the owned controller together with the component, without waiting for the C++
    // destructor.
    void OnDestroy() override { _priceController.reset(); }
    void BuyOffer();

    const TimerContainer& _timers;
    const IClock& _clock;
    ButtonPriceController::IFactory& _priceControllers;
    ICommandHandler& _commandHandler;
    const OffersService& _offersService;
    Handle<UITimer> _refreshTimer;
    Handle<UIButtonPrice> _buttonPrice;
    std::unique_ptr<ButtonPriceController> _priceController;
    // Borrowed and null at first, so code that reads it has to allow for null.
    const OfferEntry* _entry = nullptr;
    std::string _timerId;
    bool _available = false;
    std::function<void()> _refreshCallback;
};

} // namespace wardwell
