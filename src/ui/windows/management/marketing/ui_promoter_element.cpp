/*
 * Shows one promoter of a shop slot as available, disabled or in progress, and sells the available
 * one. Update asks the slot for its current offer, and a change of offer leads through Enter,
 * which sets the state and rebuilds the price button's controller. After that, Update refreshes
 * either the price or the time left. The texts and the price come from the main offer, whichever
 * offer the slot holds at the moment.
 */
#include "ui/windows/management/marketing/ui_promoter_element.h"

#include <algorithm>

#include "app/services/formatting/time_span_shortener.h"
#include "base/format.h"
#include "commands/actions/command_handler.h"
#include "config/assets/localization_configs.h"
#include "config/economy/shop_configs.h"
#include "engine/canvas/label.h"
#include "engine/controls/slider.h"
#include "engine/templates/template_fields.h"
#include "model/clock/clock.h"
#include "model/offers/offer_lib.h"
#include "model/offers/offers_service.h"
#include "model/player/timer_container.h"
#include "ui/elements/buttons/price_buttons.h"
#include "ui/elements/display/captioned_pictures.h"

namespace wardwell {

void UIPromoterElement::Read(FieldReader& read) {
    read("promoterImage", _promoterImage)("promoterTitleText", _promoterTitleText);
    read("promoterDescriptionText", _promoterDescriptionText);
    read("boostPercentText", _boostPercentText)("boostTimeText", _boostTimeText);
    read("unActiveStateObject", _unActiveStateObject)("hirePriceButton", _hirePriceButton);
    read("disabledStateObject", _disabledStateObject);
    read("activeStateObject", _activeStateObject)("boostActiveTimeText", _boostActiveTimeText);
    read("campaignProgress", _campaignProgress);
}

// Updates at once, so the card is filled before its next regular update.
void UIPromoterElement::SetContent(const ShopSlotConfig& shopSlotConfig) {
    _shopSlotConfig = &shopSlotConfig;
    Update();
}

void UIPromoterElement::HireButtonClicked() {
    // The card may be a frame behind its slot.
    FollowOffer();
    // The state is checked after the offer was followed, so a press on a card whose offer has just
    // changed to disabled or running buys nothing. The price is worked out anew for the purchase.
    if (_state == State::Available) _commandHandler.BuyOfferWithTimePrice(_mainOfferConfig->Key, Price());
}

void UIPromoterElement::Update() {
    // Nothing to follow until SetContent has named a slot.
    if (!_shopSlotConfig) return;
    FollowOffer();
    // Still null if no offer so far had a view that this card knows, and the price and time both
    // need it.
    if (!_mainOfferConfig) return;
    IsCampaignRunning() ? ShowTimeLeft() : ShowPrice();
}

void UIPromoterElement::FollowOffer() {
    const auto* offer = _offers.GetFirstAvailableOfferFromSlot(_shopSlotConfig);
    if (!offer) {
        // Reported once, and not on every frame from now on.
        SetEnabled(false);
        _unActiveStateObject->SetActive(false);
        throw Error("No offers available from slot " + _shopSlotConfig->Title + "!");
    }
    // Stores the new offer and compares the old one in a single step. While the slot keeps its
    // offer, the views are not searched and the controller is not rebuilt.
    if (std::exchange(_lastAvailableOffer, offer) == offer) return;
    for (const IConfig* view : offer->Config.View()) {
        if (!view) continue;
        // The first view of a known kind decides. An available offer is its own main offer, while
        // the disabled and progress views refer to another, which holds the promoter's texts and
        // price.
        if (view->As<ShopOfferViewPromoConfig>()) return Enter(State::Available, &offer->Config);
        if (const auto* disabled = view->As<ShopOfferViewPromoDisabledConfig>())
            return Enter(State::Disabled, disabled->MainOfferIdRef());
        if (const auto* progress = view->As<ShopOfferViewPromoProgressConfig>()) {
            _timerId = progress->TimerId;
            return Enter(State::Progress, progress->MainOfferIdRef());
        }
    }
}

void UIPromoterElement::Enter(State state, const ShopOfferConfig* mainOffer) {
    _state = state;
    _mainOfferConfig = &Required(mainOffer, "The main offer of a promoter");
    _activeStateObject->SetActive(state == State::Progress);
    // A disabled promoter keeps the inactive object on and adds the disabled one to it, so both
    // show together.
    _unActiveStateObject->SetActive(state != State::Progress);
    _disabledStateObject->SetActive(state == State::Disabled);
    // A new controller judges the wallet afresh; an old one would leave a barred button grey until the next payment.
    _buttonPriceController = _priceControllers.Create(
        *_hirePriceButton, [this] { HireButtonClicked(); }, [this] { ShowPrice(); });
    ShowPromoter();
}

void UIPromoterElement::ShowPromoter() const {
    const auto* promo = _mainOfferConfig->TryGetView<ShopOfferViewPromoConfig>();
    // Without a promo view, the picture and texts stay as they were.
    if (!promo) return;
    _promoterImage->SetContent(promo->PromoterIconRef());
    _promoterTitleText->SetText(Required(promo->PromoterNameRef(), "A promoter's name").Text());
    _promoterDescriptionText->SetText(Required(promo->DescriptionRef(), "A promoter's description").Text());
    _boostPercentText->SetText(Format("{0} %", promo->Percentage));
    _boostTimeText->SetText(_timeShortener.Shorten(std::chrono::milliseconds(promo->Duration)));
}

void UIPromoterElement::ShowPrice() const {
    _buttonPriceController->SetData(Price());
    // Comes after SetData, so that whatever SetData makes of the button, it ends up barred unless
    // the promoter is available.
    if (_state != State::Available) _hirePriceButton->SetInteractable(false);
}

void UIPromoterElement::ShowTimeLeft() const {
    const auto* price = _mainOfferConfig->Price.As<ShopOfferPriceTimeConfig>();
    // The span is in float so that the division below gives a fraction, as whole durations would
    // cut it to 0 or 1. An offer without a time price counts as one minute, which avoids dividing
    // by zero.
    const std::chrono::duration<float> span = std::chrono::minutes(price ? price->SkipTimeMinutes : 1);
    // A timer that is missing or has run out gives 0 and not a negative time, and so a full bar.
    const std::chrono::milliseconds left(
        std::max<std::int64_t>(_timers.ExpiresAt(_timerId).value_or(0) - _clock.NowTicks(), 0));
    // With a span of 60 minutes and 15 left, the bar stands at 1 - 0.25 = 0.75.
    _campaignProgress->SetValue(1 - left / span);
    _boostActiveTimeText->SetText(_timeShortener.Shorten(left));
}

// Serves both the button and the purchase, so they follow one calculation. A time price is
// demanded here, with no fallback like the one in ShowTimeLeft.
PricePair UIPromoterElement::Price() const {
    return _offerLib.CalculateOfferPrice(
        Required(_mainOfferConfig->Price.As<ShopOfferPriceTimeConfig>(), "A promoter's time price"));
}

} // namespace wardwell
