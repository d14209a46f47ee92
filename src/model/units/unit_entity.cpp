/*
 * Drives a unit from goal to goal until it is suspended. Behave repeats BehaveSingle while the
 * behaviour is due and keeps being replaced; BehaveSingle ticks it and, by its state, turns to
 * CompleteGoal for the next goal or to ProceedToExit for the way out. Walk, GoTo and
 * SetGlobalPoint replace _movement, whose WayPointB decides where the unit counts as being. A unit
 * must be owned by a shared_ptr, because SetGoal and Behave call shared_from_this.
 */
#include "model/units/unit_entity.h"

#include "base/error.h"
#include "base/format.h"
#include "base/log.h"
#include "base/numeric.h"
#include "config/constants/constant_config.h"
#include "config/i_config_manager.h"
#include "config/units/unit_configs.h"
#include "model/behaviours/cabinet_behaviour.h"
#include "model/clock/clock.h"
#include "model/scripting/processor.h"
#include "model/skills/skill_resolver_interfaces.h"
#include "model/units/way_point_resolver.h"

namespace wardwell {
namespace {

constexpr std::string_view ExitWayPointName = "Exit";

/// Goals that take no time and lead back to each other would otherwise hang the game.
constexpr int MostGoalsAtOnce = 1000;

} // namespace

void UnitEntity::SetGoal(const UnitGoalConfig* goal) {
    _goal = goal;
    _behaviour = goal ? _services.Behaviours.Create(goal->Goal(), shared_from_this()) : nullptr;
    // ProceedToExit reads the _goal set above and may call back here with the exit goal. If that
    // yields no behaviour either, it finds the exit goal already current and suspends, so the two
    // cannot recurse forever.
    if (!_behaviour) ProceedToExit();
}

void UnitEntity::EnterRoom(std::weak_ptr<IRoomEntity> room) {
    _behaviour = std::make_shared<CabinetBehaviour>(std::move(room), std::move(_behaviour));
}

void UnitEntity::MoveToRoom(std::weak_ptr<IRoomEntity> room) {
    if (auto* inside = dynamic_cast<CabinetBehaviour*>(_behaviour.get())) inside->SetRoomEntity(std::move(room));
}

void UnitEntity::LeaveRoom() {
    // SetBehaviour takes its argument by value, so the behaviour put aside is in hand before the
    // CabinetBehaviour that held it can be destroyed.
    if (const auto* inside = dynamic_cast<const CabinetBehaviour*>(_behaviour.get()))
        SetBehaviour(inside->PostBehaviour());
}

std::int64_t UnitEntity::NextTickAt() const {
    return _behaviour ? _behaviour->NextTickAt() : NeverTick;
}

void UnitEntity::Behave() {
    // A script may remove the unit or replace the behaviour that is running it, so hold both.
    const auto self = shared_from_this();
    for (int goals = 0; goals < MostGoalsAtOnce; ++goals) {
        const auto behaviour = _behaviour;
        if (_isSuspended || !behaviour || _services.Clock.NowTicks() < behaviour->NextTickAt()) return;
        BehaveSingle();
        // An unchanged behaviour has had its turn. The local copy keeps the old object alive, so a
        // new one cannot reuse its address and pass for it.
        if (_behaviour == behaviour) return;
    }
    // Comes before the throw, or the next Tick would go round the same circle again.
    Suspend();
    throw InvalidOperationError(Format("The goals of unit {0} id {1} lead in a circle through {2}", _unitType.Key, _id,
                                       _goal ? _goal->Key : ""));
}

void UnitEntity::BehaveSingle() {
    const INode* node = _services.WayPoints.Resolve(_movement.WayPointB);
    if (!node)
        Log::Error(Format("Cannot resolve waypointB [{0}] from movement, suspending unit {1} id {2}",
                          _movement.WayPointB, _unitType.Key, _id));
    // A unit whose current leg ends at the exit is finished without another tick of its behaviour.
    if (!node || node->WayPointName() == ExitWayPointName) return Suspend();

    if (_behaviour->State() == BehaviourState::InProgress) _behaviour->Tick();

    // A room or a script may have swapped the behaviour during that tick.
    if (!_behaviour) return ProceedToExit();
    if (_behaviour->State() == BehaviourState::Completed) return CompleteGoal();
    if (_behaviour->State() == BehaviourState::CanNotSatisfy) {
        PlayCurseVfx();
        ProceedToExit();
    }
}

void UnitEntity::CompleteGoal() {
    const auto& completed = Required(_goal, "The goal of a unit");
    if (!completed.CompletionBonusId.empty())
        _services.Processor.TryExecuteWith(completed.CompletionBonusIdRef(), ContextNames::Unit, *this);
    // The bonus script may have set another goal, which then stands. A null next goal sends
    // SetGoal on to the exit.
    if (_goal == &completed) SetGoal(completed.NextGoalIdRef());
}

void UnitEntity::ProceedToExit() {
    if (_exitGoal && (!_goal || _goal->Key != _exitGoal->Key)) return SetGoal(_exitGoal);

    const INode* node = _services.WayPoints.Resolve(_movement.WayPointB);
    Log::Error(Format("Unit {0} id {1} failed to go to {2} no transition is found from {3}, suspending", _unitType.Key,
                      _id, ExitWayPointName, node ? node->WayPointName() : ""));
    Suspend();
}

const INode& UnitEntity::CurrentNode() const {
    return Required(_services.WayPoints.Resolve(_movement.WayPointB), "The way point of a unit");
}

void UnitEntity::Walk(const INode& from, const ITransition& transition, std::int64_t startAt) {
    const auto speed = CalculateSpeed();
    // A speed of 0 arrives at once instead of dividing by zero. Distance 6000 at speed 3 takes
    // 2000, so a start at 10000 ends at 12000.
    const auto duration = speed == 0 ? 0 : CheckedDivide(transition.Distance(), speed);
    _movement = {from.WayPointId(), transition.Destination().WayPointId(), startAt, AddTicks(startAt, duration)};
}

void UnitEntity::GoTo(std::string_view wayPointName) {
    const INode* node = _services.WayPoints.Resolve(_movement.WayPointB);
    if (!node)
        throw Error(Format("Failed to go to {0}: node cannot be resolved from current movement end {1}", wayPointName,
                           _movement.WayPointB));
    const ITransition* transition = node->FindTransitionTo(wayPointName);
    if (!transition)
        throw Error(Format("Failed to go to {0} no transition found from node {1} ({2})", wayPointName,
                           node->WayPointName(), node->WayPointId()));
    Walk(*node, *transition, _services.Clock.NowTicks());
}

void UnitEntity::SetGlobalPoint(std::string_view wayPointName) {
    const INode& node = _services.WayPoints.ResolveByName(wayPointName);
    // A leg that ends now leaves nothing to walk; WayPointA keeps its old value.
    _movement = {_movement.WayPointA, node.WayPointId(), 0, _services.Clock.NowTicks()};
    Behave();
}

std::int64_t UnitEntity::CalculateSpeed() const {
    const std::int64_t speed = _unitType.MovingSpeed;
    if (_unitType.SpeedMultSkillId.empty()) return speed;
    const auto percent = _services.Skills.GetSkill(_unitType.SpeedMultSkillId).ToInt64();
    // Multiplying before dividing loses less to rounding: speed 40 with 25 percent gives 40 + 1000
    // / 100 = 50, but speed 3 gives 3 + 75 / 100 = 3.
    return speed + CheckedMultiply(speed, percent) / 100;
}

UnitPtr UnitEntity::Factory::Create(std::int64_t id, const wardwell::Movement& movement,
                                    const UnitTypeConfig& unitType) const {
    // The unit keeps a reference to unitType, which must outlive it. Until it is given a
    // behaviour, its NextTickAt answers NeverTick.
    return std::make_shared<UnitEntity>(id, movement, unitType, _configManager.Constant().DefaultUnitExitGoalRef(),
                                        _services);
}

} // namespace wardwell
