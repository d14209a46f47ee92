#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "model/wallet/price_pair.h"
#include "ui/elements/buttons/button_price_controller.h"

namespace wardwell {

class ICommandHandler;
class IRewardPopupOpener;
class IconElement;
class Label;
class LackOfGoldFlow;
class OfferLib;
class UIButtonPrice;
class UIButtonUniversalOffer;
class UIPriceObject;
class UIWindowsManager;
struct ShopOfferConfig;
struct ShopOfferRewardTimeConfig;
struct ShopOfferViewHardConfig;

/// A pack of hard currency. The game takes no real money, so a pack is sold for the price that its offer names, as
/// any other offer is, and then shown as a reward.
class UICardShopCurrency final : public Component {
public:
    UICardShopCurrency(const IConfigManager& configManager, IRewardPopupOpener& windows)
        : _configManager(configManager), _windows(windows) {}

    void Read(FieldReader& read) override;
    void SetContent(const ShopOfferConfig& offer, const ShopOfferViewHardConfig& view);

private:
    const IConfigManager& _configManager;
    IRewardPopupOpener& _windows;
    Handle<IconElement> _icon;
    Handle<UIPriceObject> _reward;
    Handle<UIButtonUniversalOffer> _buyButton;
    Handle<Label> _saleText;
    Handle<SceneObject> _saleBadge;
};

/// Some minutes of income for hard currency. The amount is settled when the card is filled, and is what it pays.
class UICardShopSoftTime final : public Component {
public:
    UICardShopSoftTime(const OfferLib& offerLib, ButtonPriceController::IFactory& priceControllers,
                       const LackOfGoldFlow& lackOfGold, ICommandHandler& commandHandler, UIWindowsManager& windows)
        : _offerLib(offerLib),
          _priceControllers(priceControllers),
          _lackOfGold(lackOfGold),
          _commandHandler(commandHandler),
          _windows(windows) {}

    void Read(FieldReader& read) override;
    void SetContent(const ShopOfferConfig& offer, const ShopOfferRewardTimeConfig& reward);

private:
    void OnDestroy() override { _priceController.reset(); }
    void BuyButtonClicked(const ShopOfferConfig& offer);

    const OfferLib& _offerLib;
    ButtonPriceController::IFactory& _priceControllers;
    const LackOfGoldFlow& _lackOfGold;
    ICommandHandler& _commandHandler;
    UIWindowsManager& _windows;
    Handle<IconElement> _icon;
    Handle<UIPriceObject> _reward;
    Handle<UIButtonPrice> _buyButton;
    Handle<Label> _caption;
    PricePair _timeReward;
    std::unique_ptr<ButtonPriceController> _priceController;
};

} // namespace wardwell
