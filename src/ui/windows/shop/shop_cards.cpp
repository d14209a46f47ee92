/*
 * Fills two kinds of shop card and reacts to their buy buttons. The currency card hands its offer
 * to a universal button and adds only the reward popup, while the time card sets up its own price
 * button and runs the check, the purchase and the popup itself. The click handlers hold the offer,
 * and in the first case the view, by reference, so these configs must outlive the cards.
 */
#include "ui/windows/shop/shop_cards.h"

#include "app/services/purchases/lack_of_gold_flow.h"
#include "app/services/purchases/reward_popup_opener.h"
#include "base/format.h"
#include "commands/actions/command_handler.h"
#include "config/constants/constant_config.h"
#include "config/economy/shop_configs.h"
#include "config/i_config_manager.h"
#include "engine/canvas/label.h"
#include "engine/templates/template_fields.h"
#include "model/offers/offer_lib.h"
#include "ui/elements/buttons/price_buttons.h"
#include "ui/elements/buttons/universal_offer_button.h"
#include "ui/elements/display/captioned_pictures.h"
#include "ui/elements/display/price_object.h"
#include "ui/framework/windows_manager.h"

namespace wardwell {

void UICardShopCurrency::Read(FieldReader& read) {
    read("icon", _icon)("reward", _reward)("buyButton", _buyButton)("saleText", _saleText)("saleBadge", _saleBadge);
}

void UICardShopCurrency::SetContent(const ShopOfferConfig& offer, const ShopOfferViewHardConfig& view) {
    _icon->SetContent(offer.IconIdRef());
    _reward->SetContent(Required(_configManager.Constant().HardCurrencyIdRef(), "The hard currency"),
                        view.DisplayReward());
    const auto* sale = offer.TryGetComponent<ShopOfferComponentSaleConfig>();
    // Set in both directions, so a card filled again with an offer that has no sale loses its
    // badge. The text is written only for a sale: a bonus of 20 reads "20%".
    _saleBadge->SetActive(sale != nullptr);
    if (sale) _saleText->SetText(Format("{0}%", sale->SaleBonusPercent));
    _buyButton->SetContent(offer, [this, &offer, &view] {
        _windows.ShowPopupHardCurrencyReward(view.DisplayReward(), offer.IconIdRef());
    });
}

void UICardShopSoftTime::Read(FieldReader& read) {
    read("icon", _icon)("reward", _reward)("buyButton", _buyButton)("caption", _caption);
}

void UICardShopSoftTime::SetContent(const ShopOfferConfig& offer, const ShopOfferRewardTimeConfig& reward) {
    _icon->SetContent(offer.IconIdRef());
    _caption->SetText(offer.Title());
    // Stored because the click handler needs the very value shown here; calculating it again at
    // the click could give another amount.
    _timeReward = _offerLib.CalculateOfferReward(reward).Reward;
    _reward->SetContent(_timeReward);
    const auto& price = OfferLib::GetMoneyPriceOrThrow(offer);
    // The controller has to exist before it can take the price. Filling the card again replaces
    // the previous controller.
    _priceController = _priceControllers.Create(*_buyButton, [this, &offer] { BuyButtonClicked(offer); });
    _priceController->SetData(ButtonPriceDTO(price.MoneyIdRef(), price.Amount()));
}

// The order matters: the check comes first, and if it fails nothing is bought and no reward is
// shown. Otherwise the purchase and the popup both use the stored reward, so they agree with the
// card.
void UICardShopSoftTime::BuyButtonClicked(const ShopOfferConfig& offer) {
    const auto& price = OfferLib::GetMoneyPriceOrThrow(offer);
    if (!_lackOfGold.CanPayOrProposePack({price.MoneyId, price.Amount(), offer.Key, "UICardShopSoftTime"})) return;
    _commandHandler.BuyOfferWithTimeReward(offer.Key, _timeReward);
    _windows.ShowPopupSoftCurrencyReward(_timeReward, offer.IconIdRef());
}

} // namespace wardwell
