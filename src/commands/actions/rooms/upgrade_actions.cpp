/*
 * Upgrades cabinets and the parking one step at a time. Each command looks the room up by id, asks
 * the checker, pays the price of the next step, applies it and notifies listeners. The checks and
 * the price come before any change to the room. A cabinet that reaches the top of its tier is
 * replaced by a new room instead of gaining a level.
 */
#include "commands/actions/rooms/upgrade_actions.h"

#include "base/error.h"
#include "base/format.h"
#include "commands/actions/rooms/room_lookup.h"
#include "model/game/user_entity.h"
#include "model/notifications/notifications.h"
#include "model/parking/parking_entity.h"
#include "model/rules/cabinet_checker.h"
#include "model/wallet/wallet.h"

namespace wardwell {
namespace {

// The callers run this ahead of the payment, so a refused upgrade costs nothing.
void RequireUpgradeAllowed(std::string_view command, CabinetErrors result) {
    if (result != CabinetErrors::Success)
        throw Error(Format("{0}: Check result failed: {1}", command, ToString(result)));
}

void PayForStep(Wallet& wallet, const PriceConfig* price) {
    // A missing price throws here, so an upgrade is never given away for want of config.
    const auto& step = Required(price, "The price of the upgrade");
    wallet.Change(step.MoneyId, -step.Amount());
}

void AnnounceUpgrade(CabinetEntity& cabinet, INotificationCenterSender& notifications) {
    // Recalculated first, so listeners to the notification read the new figures.
    cabinet.Recalculate();
    notifications.Post<NotificationChanged>(cabinet);
}

void ReportUpgrade(IAnalyticsService& analytics, const CabinetEntity& cabinet, const char* type, std::int32_t level) {
    analytics.SendEvent("department_upgrade",
                        {{"name", cabinet.Type().AnalyticsKey}, {"type", type}, {"level", level}});
}

} // namespace

void UpgradeCabinetTimerCommand::Execute(const UpgradeCabinetTimerCommandDto& argument) {
    constexpr std::string_view name = "UpgradeCabinetTimerCommand";
    const auto cabinet = LookUpRoom<CabinetEntity>(_user.RoomContainer(), argument.CabinetId, {name});
    RequireUpgradeAllowed(name, _checker.CheckTimerUpgradeAvailable(*cabinet));

    // One number serves price, new level and report: at level 3 the cost of level 4 is paid and 4
    // is set.
    const int level = cabinet->TimerUpgradeLevel() + 1;
    _user.Wallet().Pay(_checker.CalculateTimerUpgradeCost(cabinet->Config(), level));
    cabinet->SetTimerUpgradeLevel(level);
    AnnounceUpgrade(*cabinet, _notifications);
    ReportUpgrade(_analytics, *cabinet, "procedure_time", level);
}

void UpgradeCabinetDevicesCountCommand::Execute(const UpgradeCabinetDevicesCountCommandDto& argument) {
    constexpr std::string_view name = "UpgradeDevicesInCabinetCommand";
    const auto cabinet = LookUpRoom<CabinetEntity>(_user.RoomContainer(), argument.CabinetId, {name});
    RequireUpgradeAllowed(name, _checker.CheckDeviceCountUpgradeAvailable(*cabinet));

    // The price is asked for the count to be reached, so with 2 devices it is that of the third.
    const int count = cabinet->DevicesCount() + 1;
    PayForStep(_user.Wallet(), _checker.CalculateDeviceCountUpgradePrice(cabinet->Config(), count));
    cabinet->CreateAndAddDevice();
    AnnounceUpgrade(*cabinet, _notifications);
    ReportUpgrade(_analytics, *cabinet, "number_of_devices", count);
}

void UpgradeCabinetLevelCommand::Execute(const UpgradeCabinetLevelCommandDto& argument) {
    constexpr std::string_view name = "UpgradeCabinetLevelCommand";
    const auto cabinet = LookUpRoom<CabinetEntity>(_user.RoomContainer(), argument.CabinetId, {name});
    RequireUpgradeAllowed(name, _checker.CheckLevelUpgradeAvailable(*cabinet));

    // Paid once for either outcome, a level or a new tier, and worked out while the cabinet still
    // has its old level.
    _user.Wallet().Pay(_checker.CalculateNextLevelUpgradeCost(*cabinet));
    const auto* nextTier = cabinet->Config().NextCabinetIdRef();
    // With a maximum level of 25, absolute level 24 moves to the next tier, since 24 + 1 reaches
    // 25, while 23 just gains a level. Without a next tier the cabinet gains a level.
    if (nextTier && cabinet->AbsoluteLevel() + 1 >= cabinet->Config().MaxLevel) {
        TierUp(*cabinet, *nextTier);
        return;
    }
    cabinet->SetLevel(cabinet->Level() + 1);
    AnnounceUpgrade(*cabinet, _notifications);
}

// Expects the price to be paid already. It goes on using `cabinet` after the room is removed,
// which holds because Execute keeps a shared pointer to it.
void UpgradeCabinetLevelCommand::TierUp(CabinetEntity& cabinet, const CabinetConfig& nextTier) {
    auto& rooms = _user.RoomContainer();
    // Made first, so that a tier that cannot be built does not cost the player the department.
    const auto successor = _cabinetFactory.CreateAndInherit(rooms.GenerateNextInstanceId(), nextTier, cabinet);
    // The slot is cleared before the successor goes in; the other way round, a successor in the
    // same slot would be removed with the old room.
    rooms.RemoveRoomsInSlot(SlotIndexOf(cabinet.Config()));
    rooms.AddRoom(successor);
    _notifications.Post<NotificationRoomReplaced>(cabinet, cabinet.InstanceId(), successor->InstanceId());
    // Reports the level the old cabinet would have reached: 25 for one at 24.
    ReportUpgrade(_analytics, cabinet, "tier_up", cabinet.AbsoluteLevel() + 1);
    successor->Recalculate();
}

void UpgradeParkingDevicesCountCommand::Execute(const UpgradeParkingDevicesCountCommandDto& argument) {
    constexpr std::string_view name = "UpgradeParkingDevicesCountCommand";
    const auto parking = LookUpRoom<ParkingEntity>(_user.RoomContainer(), argument.CabinetId, {name});
    if (const auto result = _checker.CheckParkingDeviceCountUpgradeAvailable(*parking);
        result != CabinetErrors::Success)
        throw InvalidOperationError(Format("{0}: Next level unavailable: {1}", name, ToString(result)));

    // Computed once, before the device is added, so the price and the report name the same level.
    const std::int32_t level = parking->Level() + 1;
    PayForStep(_user.Wallet(), _checker.CalculateParkingDeviceCountUpgradePrice(parking->Config(), level));
    parking->CreateAndAddDevice();
    parking->Tick(); // A waiting car takes a new lot at once.
    _notifications.Post<NotificationChanged>(*parking);
    _analytics.SendEvent("parking_upgrade", {{"level", level}});
}

} // namespace wardwell
