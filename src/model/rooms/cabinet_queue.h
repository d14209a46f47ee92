#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/clock/tickable.h"

namespace wardwell {

class IClock;
class IWayPointResolver;
class UnitEntity;

/// The waiting line of a room. Place 0 is its front; its next tick is when a unit finishes a step.
class ICabinetQueue : public ITickable {
public:
    /// Makes empty lines.
    class IFactory {
    public:
        virtual ~IFactory() = default;
        virtual std::shared_ptr<ICabinetQueue> Create(int capacity) const = 0;
    };

    /// Includes those who still wait for the back place.
    virtual int WaitingCount() const = 0;
    virtual int Capacity() const = 0;
    /// Whether the back place is taken.
    virtual bool IsLastEntityExist() const = 0;
    bool IsFull() const { return WaitingCount() >= Capacity(); }
    bool IsEmpty() const { return WaitingCount() == 0; }
    /// Everyone who waits, front first.
    virtual std::vector<std::shared_ptr<UnitEntity>> WaitingUnits() const = 0;

    /// Whether the unit has a place other than the front one.
    bool Contain(const UnitEntity& unit) const { return IndexOf(unit) > 0; }
    /// -1 for a unit without a place.
    int IndexOf(const UnitEntity& unit) const;
    virtual int IndexOf(std::int64_t unitId) const = 0;

    /// Closes all gaps and ends all walks at once.
    virtual void ForceQueueFlattening() = 0;
    /// The caller asks `IsFull` first.
    virtual void Push(const std::shared_ptr<UnitEntity>& unit) = 0;
    /// Sends the unit on its last step past the free places, without giving it one.
    virtual void ForcePush(const std::shared_ptr<UnitEntity>& unit) = 0;
    /// Takes out the front unit if it has arrived; null otherwise.
    virtual std::shared_ptr<UnitEntity> TryPop() = 0;
};

/// A line whose places are a chain of way points, with a buffer for those who find the back place taken.
class CabinetQueue final : public ICabinetQueue {
public:
    CabinetQueue(int capacity, const IWayPointResolver& wayPoints, const IClock& clock);

    std::int64_t NextTickAt() const override { return _nextTickAt; }
    int WaitingCount() const override { return _waitCount; }
    int Capacity() const override { return static_cast<int>(_line.size()); }
    bool IsLastEntityExist() const override { return _line.back() != nullptr; }
    std::vector<std::shared_ptr<UnitEntity>> WaitingUnits() const override;
    using ICabinetQueue::IndexOf;
    int IndexOf(std::int64_t unitId) const override;

    void Tick() override { TryMove(); }
    void ForceQueueFlattening() override;
    void Push(const std::shared_ptr<UnitEntity>& unit) override;
    void ForcePush(const std::shared_ptr<UnitEntity>& unit) override;
    std::shared_ptr<UnitEntity> TryPop() override;

private:
    using Places = std::vector<std::shared_ptr<UnitEntity>>;

    void TryMove();
    void MoveUp(std::size_t from, std::size_t to);
    void ForwardUnit(UnitEntity& unit, int count);
    bool IsWalking(const UnitEntity& unit) const;

    const IWayPointResolver& _wayPoints;
    const IClock& _clock;
    Places _line;
    Places _buffer;
    int _waitCount = 0;
    std::int64_t _nextTickAt = 0;
};

/// Makes the lines of all rooms.
class SimpleLineFactory final : public ICabinetQueue::IFactory {
public:
    SimpleLineFactory(const IWayPointResolver& wayPoints, const IClock& clock) : _wayPoints(wayPoints), _clock(clock) {}

    std::shared_ptr<ICabinetQueue> Create(int capacity) const override;

private:
    const IWayPointResolver& _wayPoints;
    const IClock& _clock;
};

} // namespace wardwell
