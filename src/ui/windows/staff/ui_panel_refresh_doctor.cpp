/*
 * Runs the panel of a reroll offer. SetContent binds the offer's entry and chooses between a price
 * on the button and a timer to count down. Update then shows the remaining time and calls the
 * owner back when the offer's availability changes.
 */
#include "ui/windows/staff/ui_panel_refresh_doctor.h"

#include <chrono>
#include <utility>

#include "commands/actions/command_handler.h"
#include "config/configs.h"
#include "engine/templates/template_fields.h"
#include "model/clock/clock.h"
#include "model/offers/offers_service.h"
#include "model/player/timer_container.h"
#include "ui/elements/buttons/price_buttons.h"
#include "ui/elements/display/time_displays.h"

namespace wardwell {

void UIPanelRefreshDoctor::Read(FieldReader& read) {
    read("refreshTimer", _refreshTimer)("buttonPrice", _buttonPrice);
}

void UIPanelRefreshDoctor::SetContent(const ShopOfferConfig& rerollOffer, std::function<void()> refreshCallback) {
    _entry = &Required(_offersService.GetOfferEntry(rerollOffer.Key), "The entry of offer " + rerollOffer.Key);
    _available = _entry->IsAvailable;
    _refreshCallback = std::move(refreshCallback);
    _priceController = _priceControllers.Create(*_buttonPrice, [this] { BuyOffer(); });

    // Cleared first, so a panel filled again with a money price drops its earlier timer. The money
    // price wins over the reroll view.
    _timerId.clear();
    if (const auto* price = rerollOffer.Price.As<ShopOfferPriceMoneyConfig>())
        _priceController->SetData(ButtonPriceDTO(price->MoneyIdRef(), price->Amount()));
    else if (const auto* view = rerollOffer.TryGetView<ShopOfferViewRerollConfig>())
        _timerId = view->DisplayTimerId;
}

void UIPanelRefreshDoctor::Update() {
    // Nothing to watch until SetContent has run.
    if (!_entry) return;
    if (const auto expiresAt = _timers.ExpiresAt(_timerId))
        _refreshTimer->SetContent(std::chrono::milliseconds(*expiresAt - _clock.NowTicks()));
    // Stores the new state and compares the old one with it. Going from false to true passes once;
    // the next frame compares true with true and returns.
    if (std::exchange(_available, _entry->IsAvailable) == _entry->IsAvailable) return;
    // Runs a copy, because the callback may call SetContent, which would replace the stored
    // function while it is running.
    if (const auto refresh = _refreshCallback) refresh();
}

void UIPanelRefreshDoctor::BuyOffer() {
    _commandHandler.BuyOffer(_entry->Config.Key);
    // Raised after the command, so listeners run once the purchase has been issued.
    OnOfferBuy.Invoke();
}

} // namespace wardwell
