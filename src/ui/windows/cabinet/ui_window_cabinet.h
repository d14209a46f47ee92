#pragma once

#include "ui/framework/window_base.h"
#include "ui/windows/cabinet/cabinets_controller.h"

namespace wardwell {

class AudioManager;
class CabinetEntity;
class ICommandHandler;
class ILocalizationResolver;
class IconElement;
class Label;
class MoneyShortener;
class OfferLib;
class UISimpleButton;
class UISwipeView;
class UIWindowCabinetHint;

/// The departments side by side, a page each, under the name and the income of the one in view.
class UIWindowCabinet final : public UIWindowBase {
public:
    UIWindowCabinet(ISceneObjectInstantiator& instantiator, const IConfigManager& configManager,
                    const RoomContainer& rooms, ICommandHandler& commandHandler, const OfferLib& offerLib,
                    const MoneyShortener& moneyShortener, const ILocalizationResolver& localization,
                    AudioManager& audioManager)
        : _configManager(configManager),
          _commandHandler(commandHandler),
          _offerLib(offerLib),
          _moneyShortener(moneyShortener),
          _localization(localization),
          _audioManager(audioManager),
          _pages(instantiator, configManager, rooms) {}

    void Read(FieldReader& read) override;

    /// A new window opens on the cabinet's page; one that is open already stays where it is.
    void SetContent(const CabinetEntity& cabinetEntity);

private:
    void Awake() override;
    void OnDestroy() override;
    void Refresh();
    void UpdateTotalIncome(const CabinetEntity& cabinet);

    const IConfigManager& _configManager;
    ICommandHandler& _commandHandler;
    const OfferLib& _offerLib;
    const MoneyShortener& _moneyShortener;
    const ILocalizationResolver& _localization;
    AudioManager& _audioManager;

    Handle<Label> _title, _totalEarnings;
    Handle<IconElement> _icon;
    Handle<UISimpleButton> _backButton, _backwardButton, _forwardButton;
    Handle<UISwipeView> _swipeView;
    Handle<UIWindowCabinetHint> _hint;

    CabinetsController _pages;
    Subscription _pageChanged, _pageImproved, _pageReplaced;
};

} // namespace wardwell
