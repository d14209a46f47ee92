/*
 * Shows the one button that fits an offer's price and ties it to the purchase. SetContent hides
 * all three buttons, drops the last price controller and hands over to the money or the ad path; a
 * price of neither kind leaves every button hidden. Money buys through the command handler on a
 * click, while an ad grants the reward from a callback once it has been watched.
 */
#include "ui/elements/buttons/universal_offer_button.h"

#include "app/services/purchases/lack_of_gold_flow.h"
#include "base/text.h"
#include "commands/actions/command_handler.h"
#include "config/constants/constant_config.h"
#include "config/economy/shop_configs.h"
#include "config/i_config_manager.h"
#include "engine/templates/template_fields.h"
#include "model/skills/skill_resolver_interfaces.h"
#include "ui/elements/buttons/price_buttons.h"

namespace wardwell {
namespace {

/// What analytics calls the offer: "buy/doctor/finch" for the staff member "doctor_finch".
std::string ItemIdOf(const ShopOfferConfig& offer) {
    const auto& rewards = offer.Reward();
    // The first reward alone decides. An offer without rewards, or with something other than a
    // staff member in front, goes by its own key.
    const auto* staff = rewards.empty() ? nullptr : dynamic_cast<const ShopOfferRewardStaffConfig*>(rewards.front());
    if (!staff) return offer.Key;
    std::string id = staff->StaffId;
    // Turns just the first underscore into a slash: "doctor_finch_two" becomes
    // "buy/doctor/finch_two".
    if (const auto underscore = id.find('_'); underscore != std::string::npos) id[underscore] = '/';
    return "buy/" + id;
}

std::string PlacementOf(const ShopOfferPriceAdsConfig& price, const std::string& cabinetKey) {
    // A blank placement gives "doctor/director" without a cabinet and "doctor/xray" for the
    // cabinet "xray". A placement "offer" gives "offer" and "offer/xray".
    if (Trim(price.PlacementId).empty()) return "doctor/" + (cabinetKey.empty() ? "director" : cabinetKey);
    return cabinetKey.empty() ? price.PlacementId : price.PlacementId + "/" + cabinetKey;
}

} // namespace

void UIButtonUniversalOffer::Read(FieldReader& read) {
    read("softButton", _softButton)("goldButton", _goldButton)("adsButton", _adsButton);
}

void UIButtonUniversalOffer::SetContent(const ShopOfferConfig& offer, std::function<void()> onPurchaseSuccess,
                                        std::string_view cabinetAnalyticKey) {
    _softButton->SetVisibility(false);
    _goldButton->SetVisibility(false);
    _adsButton->SetVisibility(false);
    _priceController.reset();

    if (const auto* money = offer.Price.As<ShopOfferPriceMoneyConfig>())
        SellForMoney(offer, *money, std::move(onPurchaseSuccess));
    else if (const auto* ad = offer.Price.As<ShopOfferPriceAdsConfig>())
        SellForAd(offer, *ad, std::move(onPurchaseSuccess), cabinetAnalyticKey);
}

void UIButtonUniversalOffer::SellForMoney(const ShopOfferConfig& offer, const ShopOfferPriceMoneyConfig& price,
                                          std::function<void()> onSuccess) {
    const bool inGold = price.MoneyId == _configManager.Constant().HardCurrencyId;
    UIButtonPrice& button = inGold ? *_goldButton : *_softButton;
    button.SetVisibility(true);
    // The click handler holds the offer and its price by reference, so both must live as long as
    // the controller.
    _priceController = _priceControllers.Create(button, [this, &offer, &price, inGold, onSuccess] {
        // Gold passes through the lack-of-gold flow first, and a refusal there ends the click with
        // nothing bought and no callback. Other money goes straight to the command.
        if (inGold && !_lackOfGold.CanPayOrProposePack(
                          {price.MoneyId, price.Amount(), ItemIdOf(offer), "UIButtonUniversalOffer"}))
            return;
        _commandHandler.BuyOffer(offer.Key);
        if (onSuccess) onSuccess();
    });
    _priceController->SetData(ButtonPriceDTO(price.MoneyIdRef(), price.Amount()));
}

void UIButtonUniversalOffer::SellForAd(const ShopOfferConfig& offer, const ShopOfferPriceAdsConfig& price,
                                       std::function<void()> onSuccess, std::string_view cabinetAnalyticKey) {
    _adsButton->SetVisibility(true);
    // An ad can end after this component is gone, so the callback captures the command handler
    // directly and knows the component only through a handle. The offer is held by reference and
    // must still exist by then.
    const auto grant = [&commandHandler = _commandHandler, &offer, onSuccess,
                        self = Handle<Component>(this)](bool watched) {
        if (!watched) return;
        // Asked before the reward is granted, so the answer stands even if granting it removes
        // this component. A component already gone still gets the player the reward, but not the
        // callback.
        const bool ownerWaits = self && onSuccess;
        commandHandler.GrabReward(offer, PricePair());
        if (ownerWaits) onSuccess();
    };
    _adsController = _adsControllers.Create(*_adsButton, grant, PlacementOf(price, std::string(cabinetAnalyticKey)),
                                            _skills.GetSkill(price.NoAdsSkillId) > 0);
}

} // namespace wardwell
