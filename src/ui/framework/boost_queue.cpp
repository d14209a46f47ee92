/*
 * Decides which cabinets may offer a boost, and keeps each offer from its HUD button to the end of
 * its popup. An accepted offer is stored by cabinet type, then gets a button. Opening it fills the
 * popup, and closing the popup drops the offer; rejecting it at the button drops it at once and
 * bars the type for a while.
 */
#include <algorithm>

#include "app/util/timers.h"
#include "base/log.h"
#include "config/constants/constant_config.h"
#include "config/i_config_manager.h"
#include "model/clock/clock.h"
#include "model/rooms/cabinet_entity.h"
#include "model/services/analytics_service.h"
#include "ui/framework/windows_manager.h"

namespace wardwell {
namespace {

constexpr std::size_t MostPendingBoosts = 3;

/// Every patient passes through these, so their boosts do not wait for their turn.
bool IsBottleneck(const std::string& cabinetTypeId, const ConstantConfig& constant) {
    return cabinetTypeId == constant.ReceptionCabinetTypeId || cabinetTypeId == constant.TherapistCabinetTypeId;
}

} // namespace

void UIWindowsManager::TryShowBoostPopup(const std::shared_ptr<CabinetEntity>& entity, Action adCallback,
                                         Action goldCallback, bool adsFree) {
    const std::string& type = Required(entity, "The cabinet to boost").Config().CabinetTypeId;
    if (!IsBoostWelcome(type)) return;

    // Stored before the button is made, because the button's handlers look the offer up by type.
    _cabinetBoostContents[type] = {.Cabinet = entity,
                                   .AdCallback = std::move(adCallback),
                                   .GoldCallback = std::move(goldCallback),
                                   .RejectCallback = [this] { HandleRejectBoost(); },
                                   .PrefabPath = IsBottleneck(type, _configManager.Constant())
                                                     ? "UI/Popups/UIPopupBoost2"
                                                     : "UI/Popups/UIPopupBoost",
                                   .AdsFree = adsFree};
    _uiHud->SpawnBoostButton(
        type, [this](const std::string& id) { HandleOpenBoostPopupWindow(id); },
        [this](const std::string& id) { HandleRejectBoost(id); });
    _analytics.SendEvent("popup_offer",
                         {{"popup_type", "boost"}, {"name", entity->Type().AnalyticsKey}, {"action", "show"}});
}

bool UIWindowsManager::IsBoostWelcome(const std::string& cabinetTypeId) const {
    // A type rejected at its button stays unwelcome until its delay has run out.
    if (std::ranges::count(_delayedCabinetBoosts, cabinetTypeId) > 0) return false;
    // An offer whose popup is open still counts here, since it is erased on closing.
    if (_cabinetBoostContents.size() >= MostPendingBoosts || _cabinetBoostContents.contains(cabinetTypeId))
        return false;

    const auto& constant = _configManager.Constant();
    // At most one ordinary cabinet waits at a time. With the reception and one ordinary cabinet
    // pending, the therapist is still accepted but a second ordinary cabinet is not.
    return IsBottleneck(cabinetTypeId, constant) ||
           std::ranges::all_of(_cabinetBoostContents,
                               [&](const auto& pending) { return IsBottleneck(pending.first, constant); });
}

void UIWindowsManager::HandleOpenBoostPopupWindow(const std::string& cabinetTypeId) {
    const auto pending = _cabinetBoostContents.find(cabinetTypeId);
    if (pending == _cabinetBoostContents.end())
        return Log::Error("Boost content for cabinetTypeId " + cabinetTypeId +
                          " not found! Make sure not to erase it before the button");
    if (_uiPopupBoost) {
        _cabinetBoostContents.erase(pending);
        return Log::Error("There should be no window");
    }

    FillPopupBoost(pending->second);
    // Filling comes first, as the popup it prepares is the one subscribed to here. The type is
    // captured by value because the handler runs after this call has returned.
    _boostPopupClosed =
        _uiPopupBoost->OnClose.Subscribe([this, cabinetTypeId] { _cabinetBoostContents.erase(cabinetTypeId); });
    AddWindowInfo(*_uiPopupBoost);
}

void UIWindowsManager::HandleRejectBoost(const std::string& cabinetTypeId) {
    _delayedCabinetBoosts.push_back(cabinetTypeId);
    const auto delay = static_cast<float>(_configManager.Constant().RightMidPanelNotificationsDelay);
    _timers.WaitForSeconds(delay, [this, cabinetTypeId] {
        // Each rejection adds one entry and its timer takes one out. Nothing else may remove the
        // entry earlier, as `erase` needs an element that was found.
        _delayedCabinetBoosts.erase(std::ranges::find(_delayedCabinetBoosts, cabinetTypeId));
    });
    _cabinetBoostContents.erase(cabinetTypeId);
}

// A rejection inside the popup just notes the time: the type is not delayed, and the offer goes
// when the popup closes.
void UIWindowsManager::HandleRejectBoost() {
    _lastBoostRejectTime = _clock.NowTicks();
}

// Delays of rejected types keep running. A popup still open may close later, since erasing a
// missing key does nothing.
void UIWindowsManager::ClearBoosts() {
    if (_uiHud) _uiHud->ClearBoostButtons();
    _cabinetBoostContents.clear();
}

} // namespace wardwell
