/*
 * Shows the model's device by comparing its visit with the game clock. Sync works out which unit
 * is being served now, and when that differs from the unit shown, it gives the old patient back
 * before taking the new one. Notifications add only the money burst and the closing sound, and a
 * tap goes on to the model. InitWithEntity must come before Sync, which uses the entity unchecked.
 */
#include "world/views/devices/cabinet_device_view.h"

#include "commands/actions/command_handler.h"
#include "engine/templates/template_fields.h"
#include "model/clock/clock.h"
#include "model/notifications/notifications.h"
#include "model/rooms/cabinet_entity.h"
#include "model/units/unit_entity.h"
#include "world/pathfinding/waypoint_adjusters.h"
#include "world/views/units/unit_view.h"

namespace wardwell {

void CabinetDeviceView::Read(FieldReader& read) {
    DeviceView::Read(read);
    read("waypointAdjusters", _waypointAdjusters);
}

void CabinetDeviceView::InitWithEntity(std::shared_ptr<CabinetDevice> entity) {
    _entity = std::move(entity);
    _deviceListener->StartListen(_entity.get(), [this](const auto& news) { OnNotification(news); });
    _animation.Begin(_animators);
    const int slotIndex = SlotIndexOf(Required(_entity->CabinetEntity(), "The cabinet of a device").Config());
    // The model's index starts at 0 and the adjusters' numbers at 1, so device 0 becomes number 1.
    const int number = _entity->DeviceIndex() + 1;
    for (const auto& adjuster : _waypointAdjusters) {
        if (auto* enter = dynamic_cast<DeviceEnterWaypointAdjuster*>(adjuster.Get()))
            enter->SetContent(slotIndex, number);
        if (auto* exit = dynamic_cast<DeviceExitWaypointAdjuster*>(adjuster.Get())) exit->SetContent(slotIndex, number);
    }
}

void CabinetDeviceView::OnNotification(const INotificationContainer& news) {
    // The burst comes before the cabinet check, so a profit shows even without a cabinet.
    if (news.First<NotificationDeviceProfit>()) ShowMoneyBurst();
    const auto cabinet = _entity->CabinetEntity();
    if (!cabinet || !news.First<NotificationDeviceWorkComplete>()) return;
    if (const auto& key = cabinet->Config().WorkCompleteDeviceSound; !key.empty()) PlaySound(key);
}

void CabinetDeviceView::Sync() {
    const std::int64_t now = _clock.NowTicks();
    // The end is exclusive: for a visit from 1000 to 4000 the device works at 1000 and at 3999,
    // but not at 4000.
    const bool working = !_entity->IsFree() && _entity->StartAt() <= now && now < _entity->DoneAt();
    const std::int64_t unitId = working ? _entity->UnitEntity()->Id() : IUnitFinder::NoUnit;
    if (unitId != _unitInstanceId) {
        ReturnPatient();
        TakePatient(unitId);
    }
    SetTimeLeftMs(working ? _entity->DoneAt() - now : 0);
    _animation.Step(_animators);
}

void CabinetDeviceView::TakePatient(std::int64_t unitId) {
    // Stored even when no figure is found, so the device counts as busy and Sync does not try this
    // unit again.
    _unitInstanceId = unitId;
    UnitView* patient = _unitFinder.TryFindUnit(unitId);
    if (!patient || !AppearanceHolderAvailable()) return;
    InheritPatientView(*patient);
    patient->SetVisible(false, false);
}

void CabinetDeviceView::ReturnPatient() {
    UnitView* patient = _unitFinder.TryFindUnit(std::exchange(_unitInstanceId, IUnitFinder::NoUnit));
    // Without an appearance holder this device never hid the figure, so there is nothing to undo.
    if (patient && AppearanceHolderAvailable()) {
        patient->SetVisible(true, false);
        ReturnIllnessVfx(*patient);
    }
    HidePatient();
}

void CabinetDeviceView::OnEntityClicked() {
    const auto cabinet = _entity ? _entity->CabinetEntity() : nullptr;
    if (!cabinet) return;
    const auto* mechanic = cabinet->Type().DeviceMechanic.As<DeviceMechanicClickOnUnitConfig>();
    // The trigger fires only for an occupied device whose mechanic names one. The device hears of
    // the tap in either case, after the trigger.
    if (!_entity->IsFree() && mechanic && !mechanic->OnClickTriggerId.empty())
        _commandHandler.FireTrigger(mechanic->OnClickTriggerIdRef());
    _entity->DeviceClicked();
}

} // namespace wardwell
