/*
 * Keeps the waiting units of a room in a row of places and walks them towards place 0 as gaps
 * open. A pushed unit takes the back place, or a buffer slot if that place is taken, and TryMove
 * later brings it into the row. Tick, TryPop and a push to the back place run TryMove, which
 * starts walks and works out the next tick. The wait count covers row and buffer together.
 */
#include "model/rooms/cabinet_queue.h"

#include <algorithm>
#include <utility>

#include "base/error.h"
#include "base/format.h"
#include "model/clock/clock.h"
#include "model/rooms/room_limits.h"
#include "model/units/unit_entity.h"
#include "model/units/way_point_resolver.h"

namespace wardwell {
namespace {

// Follows the first transition only, so the way points of a line must form a chain through their
// first transitions.
const ITransition& StepForwardFrom(const INode& place) {
    if (place.Transitions().empty())
        throw Error(Format("Queue element {0} {1} has no transition", place.WayPointId(), place.WayPointName()));
    return *place.Transitions().front();
}

} // namespace

int ICabinetQueue::IndexOf(const UnitEntity& unit) const {
    return IndexOf(unit.Id());
}

CabinetQueue::CabinetQueue(int capacity, const IWayPointResolver& wayPoints, const IClock& clock)
    : _wayPoints(wayPoints), _clock(clock) {
    // Calling front() and back() on the row needs at least one place.
    if (capacity <= 0) throw ArgumentError("capacity is invalid, must be greater than 0");
    if (capacity > MaxLineLength)
        throw ArgumentOutOfRangeError(Format("A line of {0} places is longer than {1}", capacity, MaxLineLength));
    _line.resize(static_cast<std::size_t>(capacity));
    _buffer.resize(_line.size());
}

std::vector<UnitPtr> CabinetQueue::WaitingUnits() const {
    auto units = _line;
    units.insert(units.end(), _buffer.begin(), _buffer.end());
    // Nulls are dropped from the copy, so an index in the result is not a place number.
    std::erase(units, nullptr);
    return units;
}

// A unit in the buffer has no place yet and also gives -1.
int CabinetQueue::IndexOf(std::int64_t unitId) const {
    const auto found = std::ranges::find_if(_line, [&](const UnitPtr& unit) { return unit && unit->Id() == unitId; });
    return found == _line.end() ? -1 : static_cast<int>(found - _line.begin());
}

void CabinetQueue::Push(const UnitPtr& unit) {
    if (!IsLastEntityExist()) {
        ++_waitCount;
        _line.back() = unit;
        TryMove();
        return;
    }
    const auto free = std::find(_buffer.begin(), _buffer.end(), nullptr);
    if (free == _buffer.end()) throw Error("Line (_line and _buffer) has no space");
    ++_waitCount;
    *free = unit;
}

void CabinetQueue::ForcePush(const UnitPtr& unit) {
    if (IsFull() || IsLastEntityExist())
        throw Error("Line has no space to force push or entry to queue are already occupied!");
    // With capacity 5 and 2 waiting the count is 3, so two steps are skipped and the third is
    // walked. The IsFull check keeps the count at 1 or more.
    ForwardUnit(Required(unit, "The unit to push"), Capacity() - _waitCount);
}

UnitPtr CabinetQueue::TryPop() {
    if (!_line.front() || IsWalking(*_line.front())) return nullptr;
    --_waitCount;
    auto unit = std::exchange(_line.front(), nullptr);
    TryMove();
    return unit;
}

void CabinetQueue::ForceQueueFlattening() {
    std::size_t firstFree = 0;
    for (std::size_t place = 0; place < _line.size(); ++place) {
        if (!_line[place]) continue;
        // Everyone before this place is already packed, so units at places 0, 2 and 4 end at 0, 1
        // and 2 in the same order.
        if (place > firstFree) MoveUp(place, firstFree);
        _line[firstFree++]->CompleteMovement();
    }
}

void CabinetQueue::TryMove() {
    // Reset first, since the pass below only lowers it; with nobody walking it stays NeverTick.
    _nextTickAt = NeverTick;
    if (!IsLastEntityExist()) {
        const auto waiting = std::ranges::find_if(_buffer, [](const UnitPtr& unit) { return unit != nullptr; });
        if (waiting != _buffer.end()) _line.back() = std::exchange(*waiting, nullptr);
    }
    // From the front, so that a unit advances at most one place in a pass.
    for (std::size_t place = 0; place < _line.size(); ++place) {
        const auto& unit = _line[place];
        if (!unit) continue;
        if (IsWalking(*unit))
            _nextTickAt = std::min(_nextTickAt, unit->Movement().FinishAt);
        else if (place > 0 && !_line[place - 1])
            MoveUp(place, place - 1);
    }
}

void CabinetQueue::MoveUp(std::size_t from, std::size_t to) {
    _line[to] = std::exchange(_line[from], nullptr);
    ForwardUnit(*_line[to], static_cast<int>(from - to));
}

void CabinetQueue::ForwardUnit(UnitEntity& unit, int count) {
    if (count <= 0) throw ArgumentError("Forward count cannot be less or equal 0!");
    // Only the last step is walked: the unit is put at its start.
    const INode* place = &Required(_wayPoints.Resolve(unit.Movement().WayPointB), "The way point of a waiting unit");
    for (int step = 1; step < count; ++step) place = &StepForwardFrom(*place).Destination();
    unit.Walk(*place, StepForwardFrom(*place), _clock.NowTicks());
    _nextTickAt = std::min(_nextTickAt, unit.Movement().FinishAt);
}

// A unit counts as arrived in the very tick of FinishAt, so a tick set for that time can move it
// on.
bool CabinetQueue::IsWalking(const UnitEntity& unit) const {
    return _clock.NowTicks() < unit.Movement().FinishAt;
}

std::shared_ptr<ICabinetQueue> SimpleLineFactory::Create(int capacity) const {
    return std::make_shared<CabinetQueue>(capacity, _wayPoints, _clock);
}

} // namespace wardwell
