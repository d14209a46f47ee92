/*
 * Moves a unit towards its goal one transition at a time. `Tick` waits for the owner's movement to
 * finish and then lets `UpdateNextTransition` of the derived class start another hop, complete or
 * give up; `ForceDecision` does the same without waiting. Both goals look only at the current node
 * and its direct transitions, so a goal further away makes the behaviour give up. The owner is
 * held weakly, and once it is gone the behaviour is never due.
 */
#include "model/behaviours/visit_behaviours.h"

#include <algorithm>

#include "base/error.h"
#include "base/format.h"
#include "config/rooms/room_config.h"
#include "config/units/unit_configs.h"
#include "model/clock/clock.h"
#include "model/rooms/cabinet_queue.h"
#include "model/rooms/room_entity.h"
#include "model/units/unit_entity.h"
#include "model/units/way_point_resolver.h"

namespace wardwell {
namespace {

// Lower is better: the number waiting, plus one when no device is free. Three waiting with all
// devices taken gives 4, three waiting with one free gives 3, and an empty line with a free device
// gives 0.
int RoomChoiceWeight(const IRoomEntity& room) {
    const auto* line = dynamic_cast<const IHasQueue*>(&room);
    const auto* devices = dynamic_cast<const IHasDevice*>(&room);
    if (!line || !devices) return VisitRoomBehaviour::BestTransitionDefaultWeight;
    return line->CabinetQueue().WaitingCount() + (devices->HasEmptyDevice() ? 0 : 1);
}

// Asked both when a room is chosen and again on arrival, as the room may have changed during the
// walk.
bool Admits(const IRoomEntity& room, const UnitEntity& unit) {
    const auto* enterable = dynamic_cast<const IEnterableRoom*>(&room);
    return enterable && enterable->CanEnter(unit);
}

} // namespace

void VisitBehaviour::Tick() {
    const auto owner = _owner.lock();
    if (owner && _clock.NowTicks() >= owner->Movement().FinishAt) UpdateNextTransition(*owner);
}

std::int64_t VisitBehaviour::NextTickAt() const {
    const auto owner = _owner.lock();
    return owner ? owner->Movement().FinishAt : NeverTick;
}

void VisitBehaviour::ForceDecision(bool arriveAtOnce) {
    const auto owner = _owner.lock();
    if (State() == BehaviourState::InProgress) UpdateNextTransition(Required(owner, "The owner of a behaviour"));
    // Comes after the decision, so that the hop just started is the one completed. For a behaviour
    // that has already ended, this is all that the call does.
    if (owner && arriveAtOnce) owner->CompleteMovement();
}

void VisitBehaviour::UseTransition(UnitEntity& owner, const INode& from, const ITransition& transition) const {
    owner.Walk(from, transition, _clock.NowTicks());
}

void VisitBehaviour::UseTransitionOrGiveUp(UnitEntity& owner, const INode& from, const ITransition* transition) {
    if (transition)
        UseTransition(owner, from, *transition);
    else
        GiveUp();
}

void VisitRoomBehaviour::ForceUnrollTransition() {
    throw NotImplementedError("A room visit is unrolled by whole hops only");
}

void VisitRoomBehaviour::UpdateNextTransition(UnitEntity& owner) {
    const INode& node = owner.CurrentNode();
    const auto room = _wayPoints.FindRoom(node.WayPointName());
    if (!room || !IsGoalRoom(room->Config()))
        UseTransitionOrGiveUp(owner, node, GetBestGoalTransition(owner, node));
    else if (TryEnterTheRoom(owner, node, *room))
        Complete();
    else
        GiveUp();
}

bool VisitRoomBehaviour::IsGoalRoom(const IRoomConfig& room) const {
    const auto& roomType = Required(room.RoomTypeIdRef(), "A room's type");
    return std::ranges::any_of(_goal.GoalRoomTypeIdsList(),
                               [&](const RoomTypeConfig* wanted) { return wanted->Key == roomType.Key; });
}

const ITransition* VisitRoomBehaviour::GetBestGoalTransition(const UnitEntity& owner, const INode& node) const {
    const ITransition* best = nullptr;
    int bestWeight = 0;
    for (const ITransition* transition : node.Transitions()) {
        const auto room = _wayPoints.FindRoom(transition->Destination().WayPointName());
        if (!room || !IsGoalRoom(room->Config()) || !Admits(*room, owner)) continue;
        // The first admitted room is taken whatever its weight, and later ones only when strictly
        // lighter, so a tie goes to the earlier transition: of weights 2, 1, 1 the second wins.
        if (const int weight = RoomChoiceWeight(*room); !best || weight < bestWeight) {
            best = transition;
            bestWeight = weight;
        }
    }
    return best;
}

bool VisitRoomBehaviour::TryEnterTheRoom(UnitEntity& owner, const INode& node, IRoomEntity& room) const {
    if (!Admits(room, owner)) return false;
    const ITransition* entry = node.FindTransitionTo(EnterWaypointName);
    if (!entry)
        throw Error(Format("Transition from {0} ({1}) to slot entry (waypoint Enter) is not found", node.WayPointId(),
                           node.WayPointName()));
    UseTransition(owner, node, *entry);
    // The cast cannot fail, as `Admits` has already found this interface on the room. The owner
    // has been given its walk to the entry before the room receives it.
    dynamic_cast<IEnterableRoom&>(room).Enter(owner.shared_from_this());
    return true;
}

void VisitWaypointBehaviour::ForceUnrollPath() {
    // The goal is one hop away at most, so this decides twice at most.
    while (State() == BehaviourState::InProgress) ForceDecision(false);
    // The state is no longer in progress, so this decides nothing more and only completes the
    // owner's movement.
    ForceDecision(true);
}

// An owner already at a goal completes without walking. Otherwise the first transition that leads
// to a goal is taken, in the node's own order, and with none the goal is given up.
void VisitWaypointBehaviour::UpdateNextTransition(UnitEntity& owner) {
    const INode& node = owner.CurrentNode();
    if (IsGoalNode(node)) return Complete();

    const auto& transitions = node.Transitions();
    const auto found = std::ranges::find_if(
        transitions, [this](const ITransition* transition) { return IsGoalNode(transition->Destination()); });
    UseTransitionOrGiveUp(owner, node, found == transitions.end() ? nullptr : *found);
}

bool VisitWaypointBehaviour::IsGoalNode(const INode& node) const {
    return std::ranges::find(_goal.GoalWaypointIds, node.WayPointName()) != _goal.GoalWaypointIds.end();
}

} // namespace wardwell
