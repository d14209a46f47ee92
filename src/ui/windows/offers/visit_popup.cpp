/*
 * Looks up a visitor's offer, draws its reward and binds the two ways of accepting it. A popup
 * calls FindOffer, then ShowVisit, which fills _visit, and then the Bind methods, which would
 * dereference null pointers without it. The reward is drawn once per showing and kept in _visit,
 * so the amount on screen is also the one passed to the purchase, for gold or for an ad.
 */
#include "ui/windows/offers/visit_popup.h"

#include "app/services/purchases/lack_of_gold_flow.h"
#include "app/util/scene_object_instantiator.h"
#include "commands/actions/command_handler.h"
#include "config/assets/localization_configs.h"
#include "config/economy/shop_configs.h"
#include "config/i_config_manager.h"
#include "engine/canvas/label.h"
#include "engine/templates/template_fields.h"
#include "ui/elements/buttons/price_buttons.h"
#include "ui/elements/display/captioned_pictures.h"
#include "ui/elements/display/price_object.h"
#include "ui/windows/offers/ads_free.h"

namespace wardwell {

void Visit::AcceptForAd(ICommandHandler& commands) const {
    if (!View->AdsOfferId.empty()) commands.BuyOfferWithTimeReward(View->AdsOfferId, Reward);
}

// Turning a visit down is itself a purchase, of the view's cancel offer.
void Visit::Reject(ICommandHandler& commands) const {
    if (!View->CancelOfferId.empty()) commands.BuyOffer(View->CancelOfferId);
}

void VisitPopup::Read(FieldReader& read) {
    read("adsButton", _adsButton)("goldButton", _goldButton)("closeButton", _closeButton);
    read("portrait", _portrait)("description", _description)("reward", _reward);
}

const ShopOfferConfig& VisitPopup::FindOffer(const std::string& offerId) const {
    const auto& offer = _services.ConfigManager.ShopOfferTable().At(offerId);
    // Called for its exception: an offer without a price in money fails here, before anything is
    // shown.
    OfferLib::GetMoneyPriceOrThrow(offer);
    return offer;
}

std::optional<OfferTimeReward> VisitPopup::ShowVisit(const ShopOfferConfig& offer,
                                                     const IShopOfferViewVisitConfig& view) {
    std::optional<OfferTimeReward> drawn;
    if (const auto* reward = OfferLib::FindRewardTime(offer)) drawn = _services.Pricing.CalculateOfferReward(*reward);
    // An offer without a timed reward gets a default PricePair, and the reward display is hidden
    // below.
    _visit = {&offer, &view, drawn ? drawn->Reward : PricePair()};

    ShowPortrait(offer);
    _description->SetText(view.DescriptionRef() ? view.DescriptionRef()->Text() : "");
    _reward->Object().SetActive(drawn.has_value());
    if (drawn) _reward->SetContent(drawn->Reward);
    return drawn;
}

void VisitPopup::ShowPortrait(const ShopOfferConfig& offer) {
    _portrait->Object().SetActive(!offer.IconId.empty());
    if (offer.IconId.empty()) return;
    try {
        _portrait->SetContent(_services.Objects.Instantiate(offer.IconIdRef(), nullptr), {}, {});
    } catch (const Error&) {
        // The offer can be answered without its picture.
        _portrait->Object().SetActive(false);
    }
}

bool VisitPopup::AreAdsFree() const {
    return IsAdsFree(_visit.View->AdsOfferIdRef(), _services.Skills);
}

void VisitPopup::BindAdsButton(ButtonAdsController::Completion onResult, std::string placement) {
    _adsController =
        _services.AdsControllers.Create(*_adsButton, std::move(onResult), std::move(placement), AreAdsFree());
}

void VisitPopup::BindGoldButton(std::string_view seller, std::function<void()> onPaid) {
    const auto& price = OfferLib::GetMoneyPriceOrThrow(*_visit.Offer);
    // The visit is read at the click, not at binding. When the player cannot pay, the handler
    // returns before the purchase and onPaid, so the offer is left unanswered. The seller is kept
    // as a view, so its text must outlive the handler, as the callers' literals do.
    _priceController = _services.PriceControllers.Create(*_goldButton, [this, &price, seller, onPaid] {
        if (!_services.LackOfGold.CanPayOrProposePack({price.MoneyId, price.Amount(), _visit.Offer->Key, seller}))
            return;
        _services.Commands.BuyOfferWithTimeReward(_visit.Offer->Key, _visit.Reward);
        onPaid();
    });
    _priceController->SetData(ButtonPriceDTO(price.MoneyIdRef(), price.Amount()));
}

} // namespace wardwell
