/*
 * Keeps what the building popup needs to go from selling a department to selling the end of its
 * wait. SetContent must run before the other methods make sense, since it sets the construction
 * that they read. The time left and the gold price are not stored: TimeLeft and GoldToFinish
 * derive them from the frame and the clock at each call, so the label on the button and the sum
 * charged come from one rule.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "engine/templates/template_library.h"
#include "ui/elements/buttons/button_price_controller.h"
#include "ui/framework/window_base.h"

namespace wardwell {

class FrameEntity;
class IAnalyticsService;
class IClock;
class ICommandHandler;
class IRoomFactory;
class ISceneObjectInstantiator;
class Label;
class LackOfGoldFlow;
class LocationEntity;
class OfferLib;
class RoomService;
class UIButtonUniversalOffer;
class UIPreview;
class UIPriceObject;
class UIProgressTimer;
class UISimpleButton;
class UITimer;
class UIWindowBuyRoomElementHint;
struct CabinetConfig;
struct ConstructionConfig;
struct ShopOfferPriceMoneyConfig;

/// Presents a department before it is built and sells it; while it is being built, sells the end of the wait.
class UIPopupBuildDepartment final : public UIWindowBase {
public:
    // All of these are kept by reference and must outlive the window.
    UIPopupBuildDepartment(ICommandHandler& commandHandler, const IConfigManager& configManager,
                           ISceneObjectInstantiator& instantiator, const OfferLib& offerLib,
                           const IRoomFactory& roomFactory, const LocationEntity& location, const IClock& clock,
                           RoomService& roomService, ButtonPriceController::IFactory& priceControllers,
                           const LackOfGoldFlow& lackOfGold, IAnalyticsService& analytics)
        : _commandHandler(commandHandler),
          _configManager(configManager),
          _instantiator(instantiator),
          _offerLib(offerLib),
          _roomFactory(roomFactory),
          _location(location),
          _clock(clock),
          _roomService(roomService),
          _priceControllers(priceControllers),
          _lackOfGold(lackOfGold),
          _analytics(analytics) {}

    void Read(FieldReader& read) override;
    // The back key does not dismiss the popup; it closes through its own button or when the
    // building completes.
    bool ClosesOnBackKey() const override { return false; }

    void SetContent(const ConstructionConfig& constructionConfig);

private:
    void Awake() override;
    // Repeated every frame because both the time left and the price in gold fall as the clock
    // runs.
    void Update() override { ShowProgress(); }
    void OnDestroy() override;

    void ReportMissingParts() const;
    void ShowDepartment();
    void ShowIllnesses(const CabinetConfig& cabinet);
    BigInteger IncomeOnceBuilt(const CabinetConfig& cabinet) const;
    void BindButtons();
    // Called on opening and again after a purchase, the two moments at which this window looks for
    // a frame.
    void UpdateTimerStatus();
    void ShowProgress();

    void StartBuilding();
    void SpeedUpByGold();
    // The reference points into the construction's own list of rooms and lives as long as that
    // config.
    const std::string& RoomId() const;
    // In milliseconds and never below zero. Needs _frame, so call it only once the building has
    // started.
    std::int64_t TimeLeft() const;
    // Needs both _frame and _goldPrice.
    BigInteger GoldToFinish() const;

    ICommandHandler& _commandHandler;
    const IConfigManager& _configManager;
    ISceneObjectInstantiator& _instantiator;
    const OfferLib& _offerLib;
    const IRoomFactory& _roomFactory;
    const LocationEntity& _location;
    const IClock& _clock;
    RoomService& _roomService;
    ButtonPriceController::IFactory& _priceControllers;
    const LackOfGoldFlow& _lackOfGold;
    IAnalyticsService& _analytics;

    Handle<UIPreview> _preview;
    Handle<Label> _deviceName, _deviceDescription;
    Handle<UIPriceObject> _price;
    TemplateRef _artIllnessTemplate = nullptr;
    Handle<SceneObject> _artIllnessItemsContainer, _panelBuildingTimer, _panelProgressTimer;
    Handle<UIProgressTimer> _leftTime;
    Handle<UITimer> _baseTimer, _speedUpTimer;
    Handle<UISimpleButton> _close;
    Handle<UIButtonUniversalOffer> _speedUpAds, _startBuildingUpSoft;
    Handle<UIButtonPrice> _speedUpHard;
    Handle<UIWindowBuyRoomElementHint> _hint;

    // Not owned: it points at the config passed to SetContent, which must stay alive while the
    // window is open.
    const ConstructionConfig* _construction = nullptr;
    /// The full price of finishing at once; null when that is not for sale.
    const ShopOfferPriceMoneyConfig* _goldPrice = nullptr;
    /// Null until the building has started.
    std::shared_ptr<FrameEntity> _frame;
    // Its action captures this window, so OnDestroy drops it instead of leaving it to the
    // destructor.
    std::unique_ptr<ButtonPriceController> _priceController;
    Subscription _buildingComplete;
};

} // namespace wardwell
