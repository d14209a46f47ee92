#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/templates/template_library.h"
#include "ui/framework/i_hud.h"
#include "world/commands/script_windows.h"

namespace wardwell {

class IClock;
class IConfigManager;
class ISceneObjectInstantiator;
class OffersService;
class Picture;
class SpriteManager;
class UIButtonIcon;
class UIHudPanelWidgetTimerBoost;
class UIQuestRecommendationHUD;
class UISimpleButton;
class UIWindowsManager;
class UserEntity;
struct OfferEntry;
struct ResourceConfig;
struct ShopOfferHudIconConfig;

/// The overlay of the main screen: the buttons that open the windows, and the offers that come and go.
class UIHud final : public IHud {
public:
    UIHud(const IClock& clock, ISceneObjectInstantiator& instantiator, const IConfigManager& configManager,
          const UserEntity& user, UIWindowsManager& windows, const SpriteManager& spriteManager,
          const OffersService& offersService)
        : _clock(clock),
          _instantiator(instantiator),
          _configManager(configManager),
          _user(user),
          _windows(windows),
          _spriteManager(spriteManager),
          _offersService(offersService) {}
    void Read(FieldReader& read) override;

    void SpawnBoostButton(const std::string& cabinetTypeId, BoostHandler open, BoostHandler reject) override;
    void ClearBoostButtons() override;
    /// Shows the button that only developers get.
    void EnableCheatsButton(std::function<void()> onClick);

private:
    /// An offer with an icon on the HUD. The icon comes once each time that the offer goes on sale.
    struct HudOfferButtonEntry {
        const OfferEntry& Offer;
        const ShopOfferHudIconConfig& Icon;
        Handle<UIButtonIcon> BoostButton{};
        bool LastOfferAvailableStatus = false;

        /// The icon also leaves on its own, when tapped or timed out.
        bool HasUi() const;
        void DespawnUi() const;
    };

    void Awake() override;
    void Start() override;
    void Update() override;

    void OpenManagement(ManagementMode mode) const;
    void HandleOpenUpgradeCabinetWindow() const;
    void HandleOpenUpgradeReceptionWindow() const;
    void HandleOpenDoubleProfitPopup() const;
    void HandleOpenNoAdsPopup() const;
    void Refresh();
    void RefreshPharmacyExclamation();
    void RefreshButtonDoubleProfit();
    void RefreshButtonNoAds();
    void UpdateOfferHudView(HudOfferButtonEntry& entry);
    void SpawnVipButton(HudOfferButtonEntry& entry);
    UIButtonIcon& SpawnTransientButton(const ResourceConfig* icon, const std::string& key, const BoostHandler& open,
                                       const BoostHandler& reject);

    const IClock& _clock;
    ISceneObjectInstantiator& _instantiator;
    const IConfigManager& _configManager;
    const UserEntity& _user;
    UIWindowsManager& _windows;
    const SpriteManager& _spriteManager;
    const OffersService& _offersService;
    Handle<UISimpleButton> _openShopWindowButton, _openCurrencyBonusWindowButton, _buyCurrencyButton,
        _openLocationWindowButton, _openUpgradeWindowButton, _openUpgradeReceptionButton, _openBuildingWindowButton,
        _openStatisticsWindowButton, _openSettingsWindowButton, _buttonEternalDoubleProfitOffer, _buttonNoAdsOffer,
        _openPharmacyButton;
    Handle<SceneObject> _openCheatsWindowButton, _exclamationIcon, _middleRightGroup;
    Handle<Picture> _openPharmacyButtonIcon;
    TemplateRef _timeBoostButtonTemplate = nullptr;
    Handle<UIQuestRecommendationHUD> _uiQuestRecommendationHUD;
    Handle<UIHudPanelWidgetTimerBoost> _hudPanelWidgetTimerBoost;
    /// By cabinet type id.
    std::map<std::string, Handle<UIButtonIcon>> _boostButtons;
    std::vector<HudOfferButtonEntry> _offerButtons;
    const OfferEntry* _doubleProfitOffer = nullptr;
    const OfferEntry* _noAdsOffer = nullptr;
};

/// The canvas between the world and the HUD, for indicators.
class UIIndicatorsCanvas final : public Component {};

} // namespace wardwell
