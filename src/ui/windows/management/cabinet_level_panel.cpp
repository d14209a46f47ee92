/*
 * Keeps an upgrade button and a level slider in step with one cabinet. Follow sets the cabinet,
 * listens to it and refreshes; later notifications lead to OnReplaced or Refresh. Subclasses show
 * the rest through Show and decide what a replacement or a click does.
 */
#include "ui/windows/management/cabinet_level_panel.h"

#include "commands/actions/command_handler.h"
#include "engine/controls/slider.h"
#include "engine/templates/template_fields.h"
#include "model/notifications/notifications.h"
#include "model/rooms/cabinet_entity.h"
#include "model/rooms/room_container.h"
#include "model/rules/cabinet_checker.h"
#include "ui/elements/buttons/price_buttons.h"
#include "ui/elements/buttons/upgrade_buttons.h"
#include "ui/windows/management/management_hints.h"

namespace wardwell {

void CabinetLevelPanel::Read(FieldReader& read) {
    read("levelUpgrade", _levelUpgrade)("nextLevelSlider", _nextLevelSlider);
}

void CabinetLevelPanel::Follow(std::shared_ptr<CabinetEntity> cabinet) {
    _cabinetEntity = std::move(cabinet);
    // Ends the listening to the previous cabinet, so that its changes no longer refresh the panel.
    _listener->StopListen();
    _listener->StartListen(&Cabinet(), [this](const INotificationContainer& batch) {
        // A replacement is handled before the refresh, so a batch with both shows whichever
        // cabinet OnReplaced has left in place.
        if (const auto* replaced = batch.First<NotificationRoomReplaced>()) OnReplaced(*replaced);
        if (batch.First<NotificationChanged>()) Refresh();
    });
    // Made once and kept when the panel follows another cabinet: the click reads the current
    // cabinet when it happens.
    if (!_priceController)
        _priceController = _priceControllers.Create(*_levelUpgrade->ButtonPriceHold, [this] { OnUpgradeClick(); });
    if (auto* hint = Object().GetInChildren<CabinetLevelHint>()) hint->SetContent(Cabinet().Config());
    Refresh();
}

std::shared_ptr<CabinetEntity> CabinetLevelPanel::SuccessorIn(const NotificationRoomReplaced& replaced) const {
    return std::dynamic_pointer_cast<CabinetEntity>(_rooms.Find(replaced.NewInstanceId));
}

void CabinetLevelPanel::UpgradeLevel() const {
    _commandHandler.UpgradeCabinetLevel(Cabinet().InstanceId());
}

void CabinetLevelPanel::OnDestroy() {
    _listener->Dispose();
    _priceController.reset();
}

void CabinetLevelPanel::Refresh() {
    const auto& cabinet = Cabinet();
    // At the cap the slider gets the range 0 to 1 and the value 1, so it is full, and no further
    // cost is calculated.
    const bool capped = _checker.CheckLevelUpgradeAvailable(cabinet) == CabinetErrors::UpgradeCapReached;
    _levelUpgrade->SetMaxReached(capped);
    _nextLevelSlider->SetRange(0,
                               static_cast<float>(capped ? 1 : cabinet.Config().MaxLevel - cabinet.Config().MinLevel));
    _nextLevelSlider->SetValue(static_cast<float>(capped ? 1 : cabinet.Level()));
    if (!capped) _priceController->SetData(_checker.CalculateNextLevelUpgradeCost(cabinet));
    Show(capped);
}

} // namespace wardwell
