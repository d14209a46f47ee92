/*
 * Runs the popup that sells a department and then the rest of its building time. SetContent takes
 * a construction, fills in the texts, income and illnesses, binds the buttons and picks one of two
 * states: not started, with the build button, or in progress, with the timer and the ways to speed
 * up. The presence of _frame separates the two. While it is set, every frame of the screen brings
 * the time left and the gold price up to date, both worked out from the clock.
 */
#include "ui/windows/construction/ui_popup_build_department.h"

#include <algorithm>
#include <chrono>

#include "app/services/purchases/lack_of_gold_flow.h"
#include "app/util/scene_object_instantiator.h"
#include "base/log.h"
#include "base/numeric.h"
#include "commands/actions/command_handler.h"
#include "config/configs.h"
#include "engine/canvas/label.h"
#include "engine/templates/template_fields.h"
#include "model/clock/clock.h"
#include "model/offers/offer_lib.h"
#include "model/player/location_entity.h"
#include "model/rooms/cabinet_entity.h"
#include "model/rooms/frame_entity.h"
#include "model/rooms/room_factory_interface.h"
#include "ui/elements/buttons/price_buttons.h"
#include "ui/elements/buttons/universal_offer_button.h"
#include "ui/elements/display/captioned_pictures.h"
#include "ui/elements/display/preview.h"
#include "ui/elements/display/price_object.h"
#include "ui/elements/display/time_displays.h"
#include "ui/windows/cabinet/optional_text.h"
#include "ui/windows/construction/speed_up_price.h"
#include "ui/windows/construction/ui_window_buy_room_element_hint.h"
#include "world/views/rooms/room_service.h"

namespace wardwell {

void UIPopupBuildDepartment::Read(FieldReader& read) {
    read("preview", _preview)("deviceName", _deviceName)("deviceDescription", _deviceDescription)("price", _price);
    read("artIllnessTemplate", _artIllnessTemplate)("artIllnessItemsContainer", _artIllnessItemsContainer);
    read("panelBuildingTimer", _panelBuildingTimer)("baseTimer", _baseTimer)("startBuildingUpSoft",
                                                                             _startBuildingUpSoft);
    read("panelProgressTimer", _panelProgressTimer)("leftTime", _leftTime)("speedUpTimer", _speedUpTimer);
    read("speedUpAds", _speedUpAds)("speedUpHard", _speedUpHard)("close", _close)("hint", _hint);
}

void UIPopupBuildDepartment::Awake() {
    if (_close) _close->OnClick = [this] { Close(); };
    // The window closes by itself once the room service reports a finished building, so it does
    // not linger with an offer to speed up.
    _buildingComplete = _roomService.OnBuildingComplete.Subscribe([this] { Close(); });
}

void UIPopupBuildDepartment::OnDestroy() {
    _buildingComplete.Reset();
    _priceController.reset();
}

void UIPopupBuildDepartment::SetContent(const ConstructionConfig& constructionConfig) {
    ReportMissingParts();
    _construction = &constructionConfig;
    const auto* goldOffer = _construction->HardBoostOfferIdRef();
    // Null in two cases: there is no offer for gold, or its price is not a money price. The timer
    // and the gold button test this one pointer for both.
    _goldPrice = goldOffer ? goldOffer->Price.As<ShopOfferPriceMoneyConfig>() : nullptr;

    ShowDepartment();
    BindButtons();
    // Must follow BindButtons: with a building in progress it goes on to ShowProgress, which uses
    // the price controller made there.
    UpdateTimerStatus();
    _hint->SetContent(_construction);
}

void UIPopupBuildDepartment::ReportMissingParts() const {
    const auto report = [](const auto&... parts) {
        // Each absent part gives one line in the log, all with the same text, so their number
        // tells how many are absent but not which.
        for (const bool present : {static_cast<bool>(parts)...})
            if (!present) Log::Error("missing of uiComponent on UIPopupBuildDepartment");
    };
    report(_preview, _deviceName, _deviceDescription, _price, _artIllnessTemplate, _artIllnessItemsContainer, _leftTime,
           _baseTimer, _speedUpTimer, _close, _speedUpAds, _speedUpHard, _startBuildingUpSoft, _panelBuildingTimer,
           _panelProgressTimer);
}

void UIPopupBuildDepartment::ShowDepartment() {
    const auto& site = Required(_construction->ConstructionFrameRef(), "The frame of a construction");
    _deviceName->SetText(TextOrEmpty(site.NameIdRef()));
    _deviceDescription->SetText(TextOrEmpty(site.DescriptionIdRef()));
    _preview->Show(site.UiDeviceResourceIdRef());
    _baseTimer->SetContent(std::chrono::milliseconds(CheckedCast<std::int64_t>(site.TimeToBuild)));
    // The units differ: the building time is a count of milliseconds, the boost by ads a count of
    // seconds.
    _speedUpTimer->SetContent(std::chrono::seconds(_configManager.Constant().AdsBoostBuildingTimeSeconds));

    // Any other kind of room treats nothing and earns nothing.
    const auto* cabinet = _configManager.RoomTable().At(RoomId())->As<CabinetConfig>();
    _price->SetContent(
        PricePair(_configManager.Constant().SoftCurrencyIdRef(), cabinet ? IncomeOnceBuilt(*cabinet) : 0));
    if (cabinet) ShowIllnesses(*cabinet);
}

void UIPopupBuildDepartment::ShowIllnesses(const CabinetConfig& cabinet) {
    const auto& location = Required(_location.Config(), "The location");
    for (const auto* illness : Required(location.IllnessSetIdRef(), "The illnesses of a location").IllnessesIdsList()) {
        for (const auto& required : illness->RequiredCabinets) {
            // An illness gets its icon when one of its required cabinets is of this type: one that
            // needs three types, this among them, shows up once.
            if (required.CabinetTypeId != cabinet.CabinetTypeId) continue;
            _instantiator.InstantiateWithComponent<IconElement>(_artIllnessTemplate, _artIllnessItemsContainer.Get())
                .SetContent(illness->IconIdRef());
        }
    }
}

// What the department's own window will show once it stands: a fresh cabinet of the config, as building makes it.
BigInteger UIPopupBuildDepartment::IncomeOnceBuilt(const CabinetConfig& cabinet) const {
    // The cast is not checked at run time. It relies on the factory making a CabinetEntity
    // whenever it is given a CabinetConfig.
    const auto fresh = std::static_pointer_cast<CabinetEntity>(_roomFactory.Create(SlotIndexOf(cabinet), cabinet));
    return _offerLib.CabinetCheckerForEarnCalculation().CalculateEarningPerMinute(*fresh);
}

void UIPopupBuildDepartment::BindButtons() {
    _startBuildingUpSoft->SetContent(Required(_construction->PriceOfferIdRef(), "The offer of a construction"),
                                     [this] { StartBuilding(); });
    _priceController = _priceControllers.Create(*_speedUpHard, [this] { SpeedUpByGold(); });
    // Without an ad offer the button gets no content, and UpdateTimerStatus keeps it hidden by the
    // same test.
    if (const auto* adOffer = _construction->HardBoostAdsOfferIdRef())
        _speedUpAds->SetContent(
            *adOffer, [this] { _commandHandler.SpeedUpFrameByAds(RoomId()); }, _construction->AnalyticsKey);
}

void UIPopupBuildDepartment::UpdateTimerStatus() {
    // Looked up anew on each call, because a purchase may have created the frame since the last
    // one.
    _frame = _roomService.FindFrame();
    const bool started = _frame != nullptr;
    _panelBuildingTimer->SetActive(!started);
    _startBuildingUpSoft->Object().SetActive(!started);
    _panelProgressTimer->SetActive(started);
    _speedUpAds->Object().SetActive(started && _construction->HardBoostAdsOfferIdRef());
    _speedUpHard->SetVisibility(started && _goldPrice);
    ShowProgress();
}

void UIPopupBuildDepartment::ShowProgress() {
    // Update calls this from the start, so it also covers the frames before SetContent and before
    // the building begins.
    if (!_frame) return;
    _leftTime->SetContent(_frame->BuildingDuration(), std::chrono::milliseconds(TimeLeft()));
    if (_goldPrice) _priceController->SetData(ButtonPriceDTO(_goldPrice->MoneyIdRef(), GoldToFinish()));
}

void UIPopupBuildDepartment::StartBuilding() {
    _commandHandler.BuyRoom(_construction->ConstructionFrame);
    // The purchase may end with this window destroyed, and then its parts must not be touched.
    if (!IsDestroyed()) UpdateTimerStatus();
}

void UIPopupBuildDepartment::SpeedUpByGold() {
    // The site is done and only waits for the next step of the clock: there is nothing left to sell.
    if (TimeLeft() == 0) return;
    // The gold button is visible only with a _goldPrice, and that exists only if this offer does,
    // so the pointer is not null here.
    const auto& offer = *_construction->HardBoostOfferIdRef();
    const auto itemId = offer.AnalyticsKey.value_or("");
    // Worked out once: the clock moves on, and the check, the command and the analytics must all
    // name the same sum.
    const auto price = GoldToFinish();
    if (!_lackOfGold.CanPayOrProposePack({_goldPrice->MoneyId, price, itemId, "UIPopupBuildDepartment"})) return;

    _commandHandler.SpeedUpFrameByGold(RoomId(), price);
    // Spending is reported as a negative value: a price of 120 is sent as -120.
    _analytics.SendEvent(
        "hard_currency",
        {{"category", "buy_" + offer.AnalyticsCategory}, {"item_id", "buy/" + itemId}, {"value", -price.ToInt64()}});
}

const std::string& UIPopupBuildDepartment::RoomId() const {
    // The first room stands for the whole construction, so an empty list is an error in the config
    // and throws.
    if (_construction->Rooms.empty()) throw Error("Construction " + _construction->Key + " has no rooms");
    return _construction->Rooms.front();
}

std::int64_t UIPopupBuildDepartment::TimeLeft() const {
    // A tick already due counts as zero, not as a negative time: due at 10,000 with the clock at
    // 10,400 gives 0. SpeedUpByGold relies on that exact zero.
    return std::max<std::int64_t>(_frame->NextTickAt() - _clock.NowTicks(), 0);
}

BigInteger UIPopupBuildDepartment::GoldToFinish() const {
    // With 30,000 of 60,000 left, a full price of 1000 comes to 500. With 6,000 left, a full price
    // of 300 would come to 30 and is raised to the floor of 50, while a full price of 40 stays
    // below the floor.
    return SpeedUpPrice(_goldPrice->Amount(), TimeLeft(), _frame->BuildingDuration());
}

} // namespace wardwell
