/*
 * Runs a drug store through repeated work periods of random length. Tick waits for the end of the
 * period, then marks the store done, announces it once and stops asking for ticks. SetWork starts
 * the next period through Reset, which makes the store ask for ticks again. The factory builds
 * stores with a new period, a parent's period or a saved one.
 */
#include "model/rooms/drug_store_entity.h"

#include <utility>

#include "base/numeric.h"
#include "base/random.h"
#include "config/i_config_manager.h"
#include "model/clock/clock.h"
#include "model/notifications/notifications.h"
#include "model/save/decoders/room_decoders.h"
#include "model/save/encoder.h"
#include "model/save/saved_row.h"
#include "model/services/analytics_service.h"

namespace wardwell {
namespace {

// The config is in seconds and the result in milliseconds: limits of 60 and 90 draw from 60000 to
// 90000.
std::int64_t DrawWorkTime(const DrugStoreConfig& config, IRandom& random) {
    return CheckedCast<std::int64_t>(
        random.Float(config.MinWorkTimeSeconds * 1000.0F, config.MaxWorkTimeSeconds * 1000.0F));
}

} // namespace

// A period that is already over sets the done flag without raising the event. The next tick starts
// at 0, so the first Tick still makes the announcement.
DrugStoreEntity::DrugStoreEntity(std::int64_t instanceId, const DrugStoreConfig& config, Services services,
                                 std::int64_t startAt, std::int64_t doneAt)
    : _instanceId(instanceId),
      _config(config),
      _services(services),
      _startAt(startAt),
      _doneAt(doneAt),
      _isDone(services.Clock.NowTicks() >= doneAt) {}

std::int64_t DrugStoreEntity::NextDuration() const {
    return DrawWorkTime(_config, _services.Random);
}

void DrugStoreEntity::SetWork() {
    SendVendingEvent("collect");
    const auto now = _services.Clock.NowTicks();
    Reset(now, AddTicks(now, NextDuration()));
}

void DrugStoreEntity::Reset(std::int64_t startAt, std::int64_t doneAt) {
    _startAt = startAt;
    _doneAt = doneAt;
    _nextTickAt = doneAt;
    _waiting = false;
    // Comes last, so that listeners of the event already see the new period.
    SetDone(false);
}

// The done and waiting flags are not saved; the constructor and the first Tick derive them from
// the times.
void DrugStoreEntity::Encode(IEncoder& encoder) const {
    encoder.Encode("DrugStoreConfig", _config.Key);
    encoder.EncodeInRange("StartAt", _startAt, SaveLimits::Time);
    encoder.EncodeInRange("DoneAt", _doneAt, SaveLimits::Time);
}

void DrugStoreEntity::Tick() {
    if (_services.Clock.NowTicks() < _doneAt) {
        _nextTickAt = _doneAt;
        return;
    }
    SetDone(true);
    if (_waiting) return;
    _services.Notifications.Post<NotificationDeviceWorkComplete>(*this);
    SendVendingEvent("available");
    _waiting = true;
    _nextTickAt = NeverTick;
}

void DrugStoreEntity::SetDone(bool isDone) {
    // The event is raised only when the value changes, so setting the same value again stays
    // silent.
    if (std::exchange(_isDone, isDone) != isDone) OnDoneChanged.Invoke(isDone);
}

void DrugStoreEntity::SendVendingEvent(const char* action) const {
    _services.Analytics.SendEvent("vending", {{"name", _config.Key}, {"action", action}});
}

std::shared_ptr<DrugStoreEntity> DrugStoreFactory::Create(std::int64_t instanceId,
                                                          const DrugStoreConfig& config) const {
    const auto now = _services.Clock.NowTicks();
    return std::make_shared<DrugStoreEntity>(instanceId, config, _services, now,
                                             AddTicks(now, DrawWorkTime(config, _services.Random)));
}

std::shared_ptr<DrugStoreEntity> DrugStoreFactory::CreateAndInherit(std::int64_t instanceId,
                                                                    const DrugStoreConfig& config,
                                                                    const DrugStoreEntity& parent) const {
    // The work times of the new config count only from the next SetWork on.
    return std::make_shared<DrugStoreEntity>(instanceId, config, _services, parent.StartAt(), parent.DoneAt());
}

std::shared_ptr<DrugStoreEntity> DrugStoreFactory::CreateFromDecoder(std::int64_t instanceId,
                                                                     const IDrugStoreEntityDecoder& decoder) const {
    const auto& config = SavedRow(_configManager.DrugStoreTable(), decoder.ConfigId());
    return std::make_shared<DrugStoreEntity>(instanceId, config, _services, decoder.StartAt(), decoder.DoneAt());
}

} // namespace wardwell
