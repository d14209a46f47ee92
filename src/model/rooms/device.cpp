/*
 * Holds one unit with its work period and shifts either end of that period, throwing before a skip
 * or a reduction would put the end before the start.
 */
#include "model/rooms/device.h"

#include <utility>

#include "base/error.h"
#include "base/numeric.h"
#include "model/clock/tickable.h"
#include "model/units/unit_entity.h"

namespace wardwell {
namespace {

std::int64_t ShiftedUnlessNever(std::int64_t time, std::int64_t duration) {
    return time == NeverTick ? NeverTick : AddTicks(time, duration);
}

} // namespace

bool TimedDevice::Holds(std::int64_t unitId) const {
    return _unit && _unit->Id() == unitId;
}

void TimedDevice::Reset(std::shared_ptr<wardwell::UnitEntity> unit, std::int64_t startAt, std::int64_t doneAt) {
    _unit = std::move(unit);
    _startAt = startAt;
    _doneAt = doneAt;
}

void TimedDevice::SaveSkipWorkDuration(std::int64_t duration) {
    const auto startAt = ShiftedUnlessNever(_startAt, duration);
    // With start 1000 and end 5000, a skip of 4000 is the longest that passes; a longer one throws
    // and changes nothing.
    if (_doneAt < startAt) throw Error("Can't skip more than initial work duration!");
    _startAt = startAt;
}

void TimedDevice::SaveReduceWorkDuration(std::int64_t duration) {
    const auto doneAt = ShiftedUnlessNever(_doneAt, CheckedMultiply(duration, -1));
    // A start of NeverTick sets no lower limit for the end.
    if (_startAt != NeverTick && doneAt < _startAt) throw Error("Can't reduce more than initial work duration!");
    _doneAt = doneAt;
}

// Both ends shift by the same amount, so their order needs no check.
void TimedDevice::SaveDelayWork(std::int64_t duration) {
    _startAt = ShiftedUnlessNever(_startAt, duration);
    _doneAt = ShiftedUnlessNever(_doneAt, duration);
}

} // namespace wardwell
