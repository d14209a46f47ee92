#pragma once

#include <memory>
#include <string_view>

#include "model/behaviours/behaviour.h"

namespace wardwell {

class IClock;
class INode;
class IRoomEntity;
class ITransition;
class IWayPointResolver;
struct IRoomConfig;
struct UnitGoalVisitRoomConfig;
struct UnitGoalVisitWaypointConfig;

/// A behaviour that walks its owner, deciding one hop at each arrival. It never looks further than one hop ahead.
class VisitBehaviour : public IBehaviour {
public:
    void Tick() final;
    std::int64_t NextTickAt() const final;

protected:
    VisitBehaviour(const std::shared_ptr<UnitEntity>& owner, const IClock& clock) : _owner(owner), _clock(clock) {}

    /// Decides the next hop without waiting for the owner to arrive.
    void ForceDecision(bool arriveAtOnce);
    void UseTransition(UnitEntity& owner, const INode& from, const ITransition& transition) const;
    void UseTransitionOrGiveUp(UnitEntity& owner, const INode& from, const ITransition* transition);

private:
    virtual void UpdateNextTransition(UnitEntity& owner) = 0;

    std::weak_ptr<UnitEntity> _owner;
    const IClock& _clock;
};

/// Walks to the least busy room of the wanted types and enters it.
class VisitRoomBehaviour final : public VisitBehaviour {
public:
    /// How busy a room without a line and devices counts as.
    static constexpr int BestTransitionDefaultWeight = 100;
    static constexpr std::string_view EnterWaypointName = "Enter";

    VisitRoomBehaviour(const std::shared_ptr<UnitEntity>& owner, const UnitGoalVisitRoomConfig& goal,
                       const IClock& clock, const IWayPointResolver& wayPoints)
        : VisitBehaviour(owner, clock), _goal(goal), _wayPoints(wayPoints) {}

    /// Takes the next hop in no time.
    void ForceUnrollPath() { ForceDecision(true); }
    [[noreturn]] void ForceUnrollTransition();

private:
    void UpdateNextTransition(UnitEntity& owner) override;
    bool IsGoalRoom(const IRoomConfig& room) const;
    const ITransition* GetBestGoalTransition(const UnitEntity& owner, const INode& node) const;
    bool TryEnterTheRoom(UnitEntity& owner, const INode& node, IRoomEntity& room) const;

    const UnitGoalVisitRoomConfig& _goal;
    const IWayPointResolver& _wayPoints;
};

/// Walks to one of the named way points.
class VisitWaypointBehaviour final : public VisitBehaviour {
public:
    VisitWaypointBehaviour(const std::shared_ptr<UnitEntity>& owner, const UnitGoalVisitWaypointConfig& goal,
                           const IClock& clock)
        : VisitBehaviour(owner, clock), _goal(goal) {}

    /// Walks the whole way in no time.
    void ForceUnrollPath();
    void ForceUseNextTransition(bool isPlaceOnLastWaypoint) { ForceDecision(isPlaceOnLastWaypoint); }

private:
    void UpdateNextTransition(UnitEntity& owner) override;
    bool IsGoalNode(const INode& node) const;

    const UnitGoalVisitWaypointConfig& _goal;
};

} // namespace wardwell
