/*
 * Moves patients through a department: Enter puts them in the line, a free device takes the front
 * one, and Tick releases those whose treatment is over, pays for them and calls the next. All
 * timing rests on each device's due time, from which FinalizeNextTick derives when the cabinet
 * needs its next Tick. Bonus scripts run in the middle of a release and may change the cabinet, so
 * the code after them checks the state again. The factories build a cabinet first and add or hand
 * over devices afterwards.
 */
#include "model/rooms/cabinet_entity.h"

#include <algorithm>
#include <utility>

#include "base/error.h"
#include "base/format.h"
#include "base/numeric.h"
#include "config/constants/constant_config.h"
#include "config/i_config_manager.h"
#include "model/clock/clock.h"
#include "model/game/user_entity.h"
#include "model/notifications/notifications.h"
#include "model/rooms/room_limits.h"
#include "model/rules/cabinet_checker.h"
#include "model/save/decoders/room_decoders.h"
#include "model/save/encoder.h"
#include "model/save/saved_row.h"
#include "model/scripting/processor.h"
#include "model/services/analytics_service.h"
#include "model/units/unit_entity.h"
#include "model/wallet/wallet.h"

namespace wardwell {
namespace {

constexpr std::string_view AmbulanceCabinetKey = "ambulance_parking_cab";

} // namespace

CabinetEntity::CabinetEntity(std::int64_t instanceId, const CabinetConfig& config, Services services)
    : _instanceId(instanceId),
      _config(config),
      _type(Required(config.CabinetTypeIdRef(), "The cabinet type of cabinet " + config.Key)),
      _services(std::move(services)),
      _queue(_services.QueueFactory.Create(_type.LineLength)) {}

// With a MinLevel of 10, level 3 of this tier is shown as 13.
int CabinetEntity::AbsoluteLevel() const {
    return CheckedAdd(_config.MinLevel, _level);
}

bool CabinetEntity::IsBoosted(const CabinetChecker* checker) const {
    return (checker ? *checker : _services.Checker).IsCabinetBoosted(_type.TimeBoostSkillId, _config.RoomTypeIdRef());
}

// The line, the patients and the running treatments are not written, so a loaded cabinet starts
// with free devices and nobody waiting.
void CabinetEntity::Encode(IEncoder& encoder) const {
    encoder.Encode("CabinetConfig", _config.Key);
    encoder.EncodeInRange("Level", _level, SaveLimits::Level);
    encoder.EncodeInRange("TimerUpgradeLevel", _timerUpgradeLevel, SaveLimits::Level);
    encoder.EncodeInRange("DeviceCount", DevicesCount(), SaveLimits::DeviceCount);
}

void CabinetEntity::Tick() {
    const auto now = _services.Clock.NowTicks();
    // By index, since a released patient runs scripts that may add a device. A free device is always due.
    for (std::size_t index = 0; index < _devices.size(); ++index)
        if (now >= _devices[index]->DoneAt()) HandleDeviceFinishedWork(*_devices[index], false);
    if (now >= _queue->NextTickAt()) _queue->Tick();
}

// Takes the earliest of the queue's time and the due times of the devices. Free devices have a due
// time of 0 and are left out, or the cabinet would seem due all the time: a queue at 900 and
// devices at 0, 500 and 700 give 500.
void CabinetEntity::FinalizeNextTick() {
    _nextTickAt = _queue->NextTickAt();
    for (const auto& device : _devices)
        if (device->DoneAt() > 0) _nextTickAt = std::min(_nextTickAt, device->DoneAt());
}

// Does not look for room in the line itself; CanEnter answers that beforehand.
void CabinetEntity::Enter(const UnitPtr& unit) {
    Required(unit, "The entering unit").EnterRoom(weak_from_this());
    _queue->Push(unit);
}

// Puts a new queue in place instead of emptying the old one. The patients are dropped without
// LeaveRoom, bonus or payment, and the cabinet becomes due now.
void CabinetEntity::ResetQueue() {
    _queue = _services.QueueFactory.Create(_type.LineLength);
    for (const auto& device : _devices) device->Reset();
    _nextTickAt = _services.Clock.NowTicks();
}

// The count before the push is the new device's index, so a third device gets 2. It needs a
// cabinet already owned by a shared pointer, since weak_from_this is empty inside the constructor.
void CabinetEntity::CreateAndAddDevice() {
    _devices.push_back(_services.DeviceFactory.Create(DevicesCount(), weak_from_this(), _services.Clock));
}

// A treatment begun at 1000 whose duration drops from 600 to 400 is now due at 1400 instead of
// 1600. The cabinet's own next tick time stays as it was until FinalizeNextTick.
void CabinetEntity::Recalculate() {
    for (const auto& device : _devices)
        if (!device->IsFree()) device->SetDoneAt(DoneAtFor(device->StartAt()));
}

void CabinetEntity::ForcePutUnitIntoEmptyDevice(const UnitPtr& unit) {
    if (!unit) throw ArgumentError("Unit should not be null!");
    auto* device = FindEmptyDevice();
    if (!device) throw Error("There are currently no empty devices! Try to check for HasEmptyDevice before call");
    const auto now = _services.Clock.NowTicks();
    device->Reset(unit, now, DoneAtFor(now));
}

// The bonus script and the completion notification still take place, and the freed device calls
// the next patient. An id that is on no device changes nothing.
void CabinetEntity::ForceToFinishProcessingUnit(std::int64_t unitId) {
    const auto self = shared_from_this(); // The patient's scripts may remove this cabinet.
    const auto found = std::ranges::find_if(_devices, [&](const auto& device) { return device->Holds(unitId); });
    if (found != _devices.end()) HandleDeviceFinishedWork(**found, true);
}

std::int64_t CabinetEntity::ForceToStartProcessingUnit() {
    auto* device = FindEmptyDevice();
    // The device is looked for first, so that no patient is taken from the line without a place to
    // go.
    if (!device || !TryPopUnitTo(*device)) return -1;
    auto& unit = *device->UnitEntity();
    // TryPopUnitTo has timed the treatment from the end of the walk. That arrival time is read
    // here before CompleteMovement cuts the walk short.
    device->SaveDelayWork(-unit.Movement().FinishAt);
    unit.CompleteMovement();
    return unit.Id();
}

void CabinetEntity::AddDevices(int count) {
    for (int added = 0; added < count; ++added) CreateAndAddDevice();
}

// The queue and devices are shared with the parent, not copied, so the parent must not go on
// running them. Each device and patient is pointed at the new cabinet, or taps and room lookups
// would still lead to the old one. The level is not taken over and starts at 0 in the new tier.
void CabinetEntity::InheritFrom(const CabinetEntity& parent) {
    _timerUpgradeLevel = parent._timerUpgradeLevel;
    _queue = parent._queue;
    _devices = parent._devices;
    for (const auto& unit : _queue->WaitingUnits()) unit->MoveToRoom(weak_from_this());
    for (const auto& device : _devices) {
        device->MoveTo(weak_from_this());
        if (const auto& unit = device->UnitEntity()) unit->MoveToRoom(weak_from_this());
    }
}

void CabinetEntity::OnDeviceClicked() {
    // A tap is not a player action, so nobody else would tell the game that something is due now.
    _services.User->FinalizeNextTick();
    ProcessClickAnalytics();
}

void CabinetEntity::ProcessClickAnalytics() const {
    if (_config.Key != AmbulanceCabinetKey) return;
    // The tapped device still holds its patient at this point, so it is counted too.
    const auto outside = std::ranges::count_if(_devices, [](const auto& device) { return !device->IsFree(); });
    _services.Analytics.SendEvent("ambulance",
                                  {{"action", "send"}, {"number_outside", static_cast<std::int32_t>(outside)}});
}

void CabinetEntity::HandleDeviceFinishedWork(CabinetDevice& device, bool suppressReward) {
    // This copy keeps the patient alive while scripts run, and lets the check below tell whether
    // the device still holds the same one.
    if (const auto unit = device.UnitEntity()) {
        HandleProcessedUnit(*unit, device);
        if (!suppressReward) IssueDeviceReward(device);
        _services.Notifications.Post<NotificationDeviceWorkComplete>(device);
        // The scripts may have reset the cabinet and put someone else on this device.
        if (device.UnitEntity() == unit) device.Reset();
    }
    // Reached for a device that was free from the start as well as for one just released; this is
    // how an idle device picks up someone from the line.
    if (device.IsFree()) TryPopUnitTo(device);
}

// The patient has left the room and stands at the device's exit before the bonus script sees them.
void CabinetEntity::HandleProcessedUnit(UnitEntity& unit, const CabinetDevice& device) {
    unit.LeaveRoom();
    unit.SetGlobalPoint(WayPointOf(device, DeviceExitSlotFormatString));
    if (!_type.PostProcessBonusId.empty())
        _services.Processor.TryExecuteWith(_type.PostProcessBonusIdRef(), ContextNames::Unit, unit);
}

void CabinetEntity::IssueDeviceReward(const CabinetDevice& device) {
    const auto earning = _services.Checker.CalculateEarningByLevel(*this);
    _services.Wallet.Change(_services.ConfigManager.Constant().SoftCurrencyId, earning);
    // An earning of zero still goes through the wallet but is not announced as profit.
    if (earning > 0) _services.Notifications.Post<NotificationDeviceProfit>(device);
}

// GoTo comes first because it sets the arrival time from which the treatment counts: a walk ending
// at 5000 and a duration of 3000 make the device due at 8000. With nobody to take, the device is
// left untouched.
bool CabinetEntity::TryPopUnitTo(CabinetDevice& device) {
    const auto unit = _queue->TryPop();
    if (!unit) return false;
    unit->GoTo(WayPointOf(device, DeviceEnterSlotFormatString));
    const auto arrival = unit->Movement().FinishAt;
    device.Reset(unit, arrival, DoneAtFor(arrival));
    return true;
}

CabinetDevice* CabinetEntity::FindEmptyDevice() const {
    const auto found = std::ranges::find_if(_devices, &CabinetDevice::IsFree);
    return found == _devices.end() ? nullptr : found->get();
}

std::int64_t CabinetEntity::DoneAtFor(std::int64_t startAt) const {
    // The wait for a tap from a start of -1, as in the game-start bonus, is too long for a duration and wraps twice.
    return WrappingAdd(startAt, _services.Checker.CalculateWorkDuration(*this, startAt));
}

// Device index 0 in slot 4 gives "Slot_4_device_1_enter" for the enter format.
std::string CabinetEntity::WayPointOf(const CabinetDevice& device, std::string_view format) const {
    return Format(format, SlotIndexOf(_config), device.DeviceIndex() + 1);
}

std::shared_ptr<CabinetEntity> CabinetFactory::Create(std::int64_t instanceId, const CabinetConfig& config) const {
    auto cabinet = std::make_shared<CabinetEntity>(instanceId, config, _services);
    const int deviceCount = cabinet->Type().NumDevicesAtCreate;
    // Both limits are checked before any device is made, so a bad type config throws instead of
    // yielding a cabinet that cannot treat anyone.
    if (deviceCount < 1)
        throw Error(Format("Cabinet type: {0} NumDevicesAtCreate = {1} but should be at least 1!", config.CabinetTypeId,
                           deviceCount));
    if (deviceCount > MaxDeviceCount)
        throw ArgumentOutOfRangeError(
            Format("Cabinet type {0} starts with more than {1} devices", config.CabinetTypeId, MaxDeviceCount));
    cabinet->AddDevices(deviceCount);
    return cabinet;
}

std::shared_ptr<CabinetEntity> CabinetFactory::CreateAndInherit(std::int64_t instanceId, const CabinetConfig& config,
                                                                const CabinetEntity& parent) const {
    // Uses the parent's services, and skips the type's starting device count because the parent's
    // devices come along.
    auto cabinet = std::make_shared<CabinetEntity>(instanceId, config, parent._services);
    cabinet->InheritFrom(parent);
    return cabinet;
}

std::shared_ptr<CabinetEntity> CabinetFactory::CreateFromDecoder(std::int64_t instanceId,
                                                                 const ICabinetEntityDecoder& decoder) const {
    const auto& config = SavedRow(_services.ConfigManager.CabinetTable(), decoder.ConfigId());
    auto cabinet = std::make_shared<CabinetEntity>(instanceId, config, _services);
    // The saved count replaces the type's starting count, so devices added during play are kept.
    cabinet->AddDevices(decoder.DeviceCount());
    cabinet->SetLevel(decoder.Level());
    cabinet->SetTimerUpgradeLevel(decoder.TimerUpgradeLevel());
    return cabinet;
}

} // namespace wardwell
