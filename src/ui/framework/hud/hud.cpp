/*
 * Runs the overlay of the main screen: it wires buttons to the window manager and keeps the icons
 * of offers and boosts in step with the game. Read binds the scene parts, Awake wires most clicks,
 * and Start collects the offers, after which Update polls them on selected frames. Offer and boost
 * icons are built by the same method and stand in the same group, but are tracked apart: offers by
 * a change of availability, boosts by cabinet type.
 */
#include "ui/framework/hud/hud.h"

#include <algorithm>
#include <utility>

#include "app/util/resource_manager.h"
#include "app/util/scene_object_instantiator.h"
#include "base/log.h"
#include "config/configs.h"
#include "engine/canvas/picture.h"
#include "engine/templates/template_fields.h"
#include "model/clock/clock.h"
#include "model/game/user_entity.h"
#include "model/offers/offers_service.h"
#include "model/player/miner_entity.h"
#include "model/rooms/cabinet_entity.h"
#include "model/rooms/reception_entity.h"
#include "model/rooms/room_container.h"
#include "ui/elements/buttons/simple_buttons.h"
#include "ui/elements/ui_lib.h"
#include "ui/framework/hud/effect_timers.h"
#include "ui/framework/hud/quest_recommendation.h"
#include "ui/framework/windows_manager.h"

namespace wardwell {
namespace {

constexpr int ReceptionSlotIndex = 100;

// A null offer counts as not on sale. That covers both a lookup that found nothing and the time
// before Start, when the pointers are still null.
bool IsOnSale(const OfferEntry* offer) {
    return offer && offer->IsAvailable;
}

// Icons also destroy themselves when tapped or timed out, so a stored handle may be empty by now
// and has to be tested before use.
void DestroyIfStanding(const Handle<UIButtonIcon>& button) {
    if (button) button->Object().Destroy();
}

} // namespace

bool UIHud::HudOfferButtonEntry::HasUi() const {
    return static_cast<bool>(BoostButton);
}

// Leaves the handle itself untouched. HasUi turns false later because the handle follows its
// object, not because a field was reset here.
void UIHud::HudOfferButtonEntry::DespawnUi() const {
    DestroyIfStanding(BoostButton);
}

// Each quoted name is the key of a field in the template data, so a rename on one side needs the
// same rename on the other.
void UIHud::Read(FieldReader& read) {
    read("openShopWindowButton", _openShopWindowButton)("buyCurrencyButton", _buyCurrencyButton);
    read("openCurrencyBonusWindowButton", _openCurrencyBonusWindowButton);
    read("openCheatsWindowButton", _openCheatsWindowButton);
    read("openLocationWindowButton", _openLocationWindowButton);
    read("openUpgradeWindowButton", _openUpgradeWindowButton);
    read("openUpgradeReceptionButton", _openUpgradeReceptionButton);
    read("openBuildingWindowButton", _openBuildingWindowButton);
    read("openStatisticsWindowButton", _openStatisticsWindowButton);
    read("openSettingsWindowButton", _openSettingsWindowButton);
    read("buttonEternalDoubleProfitOffer", _buttonEternalDoubleProfitOffer)("buttonNoAdsOffer", _buttonNoAdsOffer);
    read("openPharmacyButton", _openPharmacyButton)("openPharmacyButtonIcon", _openPharmacyButtonIcon);
    read("exclamationIcon", _exclamationIcon);
    read("middleRightGroup", _middleRightGroup)("timeBoostButtonTemplate", _timeBoostButtonTemplate);
    read("uiQuestRecommendationHUD", _uiQuestRecommendationHUD);
    read("hudPanelWidgetTimerBoost", _hudPanelWidgetTimerBoost);
}

void UIHud::Awake() {
    // Stays hidden until EnableCheatsButton is called. A call made before this line runs would be
    // undone by it.
    _openCheatsWindowButton->SetActive(false);
    _openLocationWindowButton->OnClick = [this] { _windows.ShowWindowLocation(); };
    _openShopWindowButton->OnClick = _buyCurrencyButton->OnClick = [this] { _windows.ShowWindowShop(); };
    _openCurrencyBonusWindowButton->OnClick = [this] { _windows.ShowWindowEarnX2(); };
    _openUpgradeReceptionButton->OnClick = [this] { HandleOpenUpgradeReceptionWindow(); };
    _openUpgradeWindowButton->OnClick = [this] { HandleOpenUpgradeCabinetWindow(); };
    // Asked once, here. Refresh does not touch this button.
    _openBuildingWindowButton->SetVisibility(_windows.VisibilityBuildingWindowButton());
    _openBuildingWindowButton->OnClick = [this] { OpenManagement(ManagementMode::BuyRoom); };
    _openStatisticsWindowButton->OnClick = [this] { OpenManagement(ManagementMode::Statistics); };
    _openSettingsWindowButton->OnClick = [this] { _windows.ShowWindowSettings(); };
    _openPharmacyButton->OnClick = [this] { _windows.ShowWindowPharmacy(); };
    // Not left to the start, which waits for as long as a dialog hides the HUD, while boosts may arrive.
    _middleRightGroup->DestroyChildren();
}

void UIHud::EnableCheatsButton(std::function<void()> onClick) {
    _openCheatsWindowButton->SetActive(true);
    // The field holds a plain scene object, so the button component is looked up at this point. A
    // second call replaces the earlier handler.
    _openCheatsWindowButton->Require<UISimpleButton>().OnClick = std::move(onClick);
}

void UIHud::Start() {
    // Only offers whose config carries a HUD icon get an entry. An entry refers to the offer and
    // to its icon config without copying them, so the slots of the service must stay in place for
    // as long as the HUD lives.
    for (const auto& slot : _offersService.Slots())
        for (const auto& offer : slot.Offers)
            if (const auto* icon = offer.Config.TryGetComponent<ShopOfferHudIconConfig>())
                _offerButtons.push_back({offer, *icon});

    _doubleProfitOffer = _offersService.GetOfferEntryWithView<ShopOfferViewX2EternalConfig>();
    _buttonEternalDoubleProfitOffer->OnClick = [this] { HandleOpenDoubleProfitPopup(); };
    _noAdsOffer = _offersService.GetOfferEntryWithView<ShopOfferViewFreeOffersForAdsConfig>();
    _buttonNoAdsOffer->OnClick = [this] { HandleOpenNoAdsPopup(); };

    _openPharmacyButtonIcon->SetSprite(_spriteManager.GetSprite(_configManager.HudConstant().MinerIconIdRef()));
    // Has to follow the collecting above. Entries begin with a last status of false, so this first
    // pass spawns icons for the offers that are already on sale.
    Refresh();
    _uiQuestRecommendationHUD->RefreshContent();
    _hudPanelWidgetTimerBoost->SetContent();
}

void UIHud::Update() {
    // Polls on selected frames only, which spares the work on the others. A change may therefore
    // show some frames late.
    if (UILib::IsFrame30(Time())) Refresh();
}

void UIHud::OpenManagement(ManagementMode mode) const {
    _windows.ShowWindowManagement(_user.Building(), _user.Location(), mode);
}

// Opens the first room, in the order of the container, whose type is on the configured list. With
// rooms A (not listed), B and C (both listed), it opens B and never looks at C. Without a listed
// room the tap does nothing.
void UIHud::HandleOpenUpgradeCabinetWindow() const {
    const auto& listed = Required(_configManager.Constant().CabinetListerIdRef(), "cabinet lister").Cabinets;
    for (const auto& room : _user.RoomContainer().Rooms()) {
        if (std::ranges::count(listed, room->Config().RoomTypeId) == 0) continue;
        // The search ends at the first listed room whether or not the cast succeeds.
        if (const auto cabinet = std::dynamic_pointer_cast<CabinetEntity>(room)) _windows.ShowWindowCabinet(cabinet);
        return;
    }
}

void UIHud::HandleOpenUpgradeReceptionWindow() const {
    const auto room = _user.RoomContainer().FindRoomInSlot(ReceptionSlotIndex);
    // The cast gives null for an empty slot as well as for a room of another kind, and in both
    // cases the tap does nothing.
    if (const auto reception = std::dynamic_pointer_cast<ReceptionEntity>(room))
        _windows.ShowWindowReception(reception);
}

void UIHud::HandleOpenDoubleProfitPopup() const {
    // Tested again at the tap, because the button's visibility dates from the last Refresh and the
    // offer may have ended since.
    if (IsOnSale(_doubleProfitOffer)) _windows.ShowWindowSpecialOffers(_doubleProfitOffer->Config.Key);
}

void UIHud::HandleOpenNoAdsPopup() const {
    if (IsOnSale(_noAdsOffer)) _windows.ShowWindowNoAdsOffer(_noAdsOffer->Config.Key);
}

void UIHud::Refresh() {
    RefreshPharmacyExclamation();
    for (auto& entry : _offerButtons) UpdateOfferHudView(entry);
    RefreshButtonDoubleProfit();
    RefreshButtonNoAds();
}

void UIHud::RefreshButtonDoubleProfit() {
    _buttonEternalDoubleProfitOffer->SetVisibility(IsOnSale(_doubleProfitOffer));
}

void UIHud::RefreshButtonNoAds() {
    _buttonNoAdsOffer->SetVisibility(IsOnSale(_noAdsOffer));
}

void UIHud::RefreshPharmacyExclamation() {
    const auto& miner = _user.MinerEntity();
    const auto now = _clock.NowTicks();
    _exclamationIcon->SetActive(!miner.IsRunning(now) || now < miner.FinishAt());
}

void UIHud::UpdateOfferHudView(HudOfferButtonEntry& entry) {
    const bool available = entry.Offer.IsAvailable;
    // Acts on changes only: the exchange stores the new status and hands back the old one. False
    // to true spawns the icon and true to false removes it. True to true returns here, so an icon
    // that the player has tapped away stays away until the offer has ended and come back.
    if (std::exchange(entry.LastOfferAvailableStatus, available) == available) return;
    if (available)
        SpawnVipButton(entry);
    else
        entry.DespawnUi();
}

void UIHud::SpawnVipButton(HudOfferButtonEntry& entry) {
    // Overwriting the handle of a live icon would leave that icon on screen with nothing to remove
    // it by, so the request is logged and the old icon kept.
    if (entry.HasUi())
        return Log::Error("Logic error: request SpawnVipButton " + entry.Offer.Config.Key +
                          " when button has already been spawned");
    // The callbacks get the offer's key back as an argument, so they need no reference into
    // _offerButtons.
    entry.BoostButton = SpawnTransientButton(
        entry.Icon.HudIconIdRef(), entry.Offer.Config.Key,
        [this](const std::string& offerId) { _windows.HandleOpenPopupWindow(offerId); },
        [this](const std::string& offerId) { _windows.HandleRejectVip(offerId); });
}

void UIHud::SpawnBoostButton(const std::string& cabinetTypeId, BoostHandler open, BoostHandler reject) {
    // Looked up before the old button is touched, so a lookup that throws leaves the map and the
    // screen as they were.
    const auto* icon = _configManager.CabinetTypeTable().At(cabinetTypeId).TimeBoostHudIconIdRef();
    // For a type not seen before, this creates an empty handle, which the next line skips. An
    // older button that still stands is destroyed directly, without a call to its open or reject
    // handler.
    auto& button = _boostButtons[cabinetTypeId];
    DestroyIfStanding(button);
    button = SpawnTransientButton(icon, cabinetTypeId, open, reject);
}

void UIHud::ClearBoostButtons() {
    // The exchange empties the member first and the loop walks the old map, so code that runs
    // during the destruction finds no stale handles.
    for (const auto& [cabinetTypeId, button] : std::exchange(_boostButtons, {})) DestroyIfStanding(button);
}

UIButtonIcon& UIHud::SpawnTransientButton(const ResourceConfig* icon, const std::string& key, const BoostHandler& open,
                                          const BoostHandler& reject) {
    auto& button =
        _instantiator.InstantiateWithComponent<UIButtonIcon>(_timeBoostButtonTemplate, _middleRightGroup.Get());
    // The closures made here outlive this call, so they copy the key and the handler. Only the
    // button is held by reference, and that refers to the component itself, not to the local name.
    const auto leaveAnd = [&](const BoostHandler& answer) {
        return [&button, key, answer] {
            // The handler runs after Destroy, out of a closure that was handed to this same
            // button, so the order relies on Destroy not freeing the component at once.
            button.Object().Destroy();
            answer(key);
        };
    };
    button.SetIcon(_spriteManager.GetSprite(icon));
    button.OnClick = leaveAnd(open);
    button.SetLifetime(_configManager.Constant().RightMidPanelNotificationsLifetime, leaveAnd(reject));
    return button;
}

} // namespace wardwell
