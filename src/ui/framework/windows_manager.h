#pragma once

#include <list>
#include <map>
#include <string_view>
#include <vector>

#include "app/clock/update_frame_service.h"
#include "app/loading/dispatcher/loader_windows.h"
#include "app/services/ads/ads_windows.h"
#include "app/services/offline/welcome_window_opener.h"
#include "app/services/purchases/reward_popup_opener.h"
#include "commands/actions/offers/lack_of_gold_popup_opener.h"
#include "platform/time_source.h"
#include "ui/framework/i_hud.h"
#include "ui/framework/popup_boost_content.h"
#include "ui/framework/window_base.h"
#include "world/commands/script_windows.h"
#include "world/services/prompt_windows.h"
#include "world/views/room_windows.h"

namespace wardwell {

class AudioManager;
class CameraService;
class IAnalyticsService;
class IClock;
class ICommandHandler;
class IConfigManager;
class Input;
class ISceneObjectInstantiator;
class ITimers;
class SpriteManager;
struct ConstructionConfig;

/// Opens, reuses and closes every window and popup, decides when the HUD shows, and answers the back key.
/// The operations that open a particular window are in openers/, so only those files know the window classes.
class UIWindowsManager final : public IRoomWindows,
                               public IPromptWindows,
                               public IScriptWindows,
                               public ILoaderWindows,
                               public IAdsWindows,
                               public IWelcomeWindowOpener,
                               public IRewardPopupOpener,
                               public ILackOfGoldPopupOpener {
public:
    using Action = std::function<void()>;

    Event<> OnVisibilityBuildingWindowButtonChanged;
    /// Kept by the lack-of-gold popup.
    bool LackOfGoldIsShown = false;

    UIWindowsManager(ISceneObjectInstantiator& instantiator, const SpriteManager& spriteManager,
                     AudioManager& audioManager, const IClock& clock, const IConfigManager& configManager,
                     ICommandHandler& commandHandler, UpdateFrameService::IFactory& hookFactory,
                     const CameraService& cameraService, IAnalyticsService& analytics, ITimers& timers,
                     const Input& input, const ITimeSource& time);

    /// Counts the windows, the dialog, and the rate-us, boost and promo popups; no other popup is tracked.
    int OpenWindowsCount() const override { return static_cast<int>(_openWindows.size()); }
    /// Closes what is tracked.
    void CloseAllWindows();

    // The HUD.
    void SetHud(IHud& hud) { _uiHud = hud; }
    void SetIndicatorsCanvas(Component& canvas) { _indicatorsCanvas = canvas; }
    void ShowHud(bool show) override;
    bool VisibilityBuildingWindowButton() const override { return _visibilityBuildingWindowButton; }
    void SetVisibilityBuildingWindowButton(bool visible) override;

    // Rooms and staff.
    void ShowWindowCabinet(const std::shared_ptr<CabinetEntity>& entity) override;
    void ShowWindowReception(const std::shared_ptr<ReceptionEntity>& entity) override;
    void ShowWindowParking(const std::shared_ptr<ParkingEntity>& entity) override;
    void ShowWindowPharmacy();
    /// Without a cabinet, the player chooses the director.
    void ShowWindowDoctorSelect(const std::shared_ptr<CabinetEntity>& cabinetEntity, Action refreshAction);
    void ShowBuildingPopup(const ConstructionConfig& constructionConfig);

    // The hospital as a whole.
    void ShowWindowManagement(BuildingEntity& building, LocationEntity& location, ManagementMode mode) override;
    void ShowWindowLocation();
    void ShowMoveToElement() override;
    void ShowWindowQuests();
    void ShowWindowSettings();
    void ShowWelcomeWindow(std::chrono::milliseconds offlineTimeSpan, const PricePair& offlineProfit,
                           Action closeCallback, Action adsDoubleIncomeCallback, Action goldTripleIncomeCallback,
                           std::function<void(const BigInteger&)> noGoldCallback, bool adsFree) override;

    // The shop and its offers.
    void ShowWindowShop();
    void ShowWindowEarnX2();
    void ShowWindowSpecialOffers(const std::string& offerId);
    void ShowWindowNoAdsOffer(const std::string& offerId);
    void ShowPopupLackOfGold(const ShopOfferConfig* offer) override;
    void HandleOpenPopupWindow(const std::string& offerId) override;
    /// An offer that was left waiting on the HUD counts as turned down.
    void HandleRejectVip(const std::string& offerId);

    // Time boosts.
    void TryShowBoostPopup(const std::shared_ptr<CabinetEntity>& entity, Action adCallback, Action goldCallback,
                           bool adsFree) override;
    void HandleOpenBoostPopupWindow(const std::string& cabinetTypeId);
    /// The boost's button on the HUD was ignored.
    void HandleRejectBoost(const std::string& cabinetTypeId);
    /// The boost was turned down in its popup.
    void HandleRejectBoost();
    void ClearBoosts() override;
    std::int64_t LastBoostRejectTime() const override { return _lastBoostRejectTime; }

    // Dialogs.
    void ShowDialog() override;
    void HideDialog() override;
    void SetDialogReplica(const DialogReplicaConfig& replica) override;

    // Rewards and questions.
    void ShowPopupHardCurrencyReward(const BigInteger& amount, const ResourceConfig* iconConfig) override;
    void ShowPopupSoftCurrencyReward(const PricePair& pricePair, const ResourceConfig* iconConfig);
    void ShowPopupCompensation(const BigInteger& currencyAmount, bool isHardCurrency) override;
    void ShowRateUsPopup(Action handleDecline, Action handleAccept) override;
    void ShowGDPRDialog(std::function<void(bool)> consentedCallback) override;

    // Loading and ads.
    SceneObject& CreateLoaderScreen() override;
    SceneObject& CreateLoaderThrobber(const std::string& text) override;
    void ShowPopupError(const std::string& title, const std::string& text, const std::string& buttonTitle,
                        const std::string& debugText, Action buttonAction) override;
    void ShowPopupVideoError(Action buttonAction, const std::string& buttonTitle) override;
    void HidePopupVideoError();
    void ShowPopupWaiting(Action buttonAction) override;
    void HidePopupWaiting() override;
    void ShowAdPlaceholder(IAdPlayback& ad) override;
    void HideAdPlaceholder() override;

    /// The open window of that class, or else a new one from the template, which is then tracked.
    template <class T>
    T& ShowWindow(std::string_view path, bool dontReuse = false) {
        T* window = FindOpen<T>();
        if (window && !dontReuse) return *window;
        if (window) window->Close();
        T& made = MakePopup<T>(path);
        AddWindowInfo(made);
        return made;
    }

private:
    /// An entry of the list of tracked windows.
    struct WindowInfo {
        Handle<UIWindowBase> Window;
        UtcTime CheckActiveAt;
        Subscription Closed;
    };

    template <class T>
    T* FindOpen() const {
        for (const auto& info : _openWindows)
            if (auto* window = dynamic_cast<T*>(info.Window.Get())) return window;
        return nullptr;
    }
    /// A new window that is not tracked.
    template <class T>
    T& MakePopup(std::string_view path) {
        return MakeWindow(path).Object().Require<T>();
    }
    /// The popup that `slot` holds, which is made first when there is none.
    template <class T>
    T& SinglePopup(Handle<UIWindowBase>& slot, std::string_view path) {
        if (!slot) slot = MakeWindow(path);
        return slot->Object().Require<T>();
    }
    UIWindowBase& MakeWindow(std::string_view path);
    void AddWindowInfo(UIWindowBase& window);
    void PlayOpeningSound() const;

    void Update();
    void DropDeadWindow();
    void HandleBackKey();
    void ShowPopupExit();

    bool IsBoostWelcome(const std::string& cabinetTypeId) const;
    /// These fill the popup in their slot, making it first if need be.
    void FillPopupBoost(const PopupBoostContent& content);
    void FillPopupPromo(const std::string& offerId);
    void FillPopupLackGold(const ShopOfferConfig* offer);

    ISceneObjectInstantiator& _instantiator;
    const SpriteManager& _spriteManager;
    AudioManager& _audioManager;
    const IClock& _clock;
    const IConfigManager& _configManager;
    ICommandHandler& _commandHandler;
    const CameraService& _cameraService;
    IAnalyticsService& _analytics;
    ITimers& _timers;
    const Input& _input;
    const ITimeSource& _time;
    std::unique_ptr<UpdateFrameService> _hook;

    std::list<WindowInfo> _openWindows;
    /// Tracked or not, oldest first.
    std::vector<Handle<UIWindowBase>> _allWindows;
    Handle<UIWindowBase> _windowDialog, _popupExit, _popupWaiting, _popupVideoError, _popupTermsOfUse, _popupLackGold,
        _uiPopupBoost, _uiPopupPromo, _adPlaceholder;

    Handle<IHud> _uiHud;
    Handle<Component> _indicatorsCanvas;
    bool _visibilityBuildingWindowButton = false;

    /// By cabinet type id.
    std::map<std::string, PopupBoostContent> _cabinetBoostContents;
    std::vector<std::string> _delayedCabinetBoosts;
    Subscription _boostPopupClosed;
    std::int64_t _lastBoostRejectTime = 0;
};

} // namespace wardwell
