#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "model/clock/tickable.h"
#include "model/units/movement.h"

namespace wardwell {

class IBehaviour;
class IBehaviourFactory;
class IClock;
class IConfigManager;
class INode;
class IProcessor;
class IRoomEntity;
class ISkillResolver;
class ITransition;
class IWayPointResolver;
struct UnitGoalConfig;
struct UnitTypeConfig;

/// A patient, passenger, car or ambulance, which moves over the way-point graph pursuing one goal after another.
class UnitEntity final : public ITickable, public std::enable_shared_from_this<UnitEntity> {
public:
    class Factory;

    /// What all units share.
    struct Services {
        const IBehaviourFactory& Behaviours;
        const IWayPointResolver& WayPoints;
        const IClock& Clock;
        IProcessor& Processor;
        const ISkillResolver& Skills;
    };

    UnitEntity(std::int64_t id, const wardwell::Movement& movement, const UnitTypeConfig& unitType,
               const UnitGoalConfig* exitGoal, const Services& services)
        : _id(id), _movement(movement), _unitType(unitType), _exitGoal(exitGoal), _services(services) {}

    std::int64_t Id() const { return _id; }
    const UnitTypeConfig& UnitType() const { return _unitType; }

    /// Empty for a healthy unit.
    const std::string& IllnessId() const { return _illnessId; }
    void SetIllness(std::string illnessId) { _illnessId = std::move(illnessId); }

    /// A suspended unit is finished for good, and leaves its container at the next tick.
    bool IsSuspended() const { return _isSuspended; }
    void Suspend() { _isSuspended = true; }

    // One-shot cues, which the unit's view plays and clears.
    bool TriggerCurseVfx() const { return _triggerCurseVfx; }
    void SetTriggerCurseVfx(bool trigger) { _triggerCurseVfx = trigger; }
    void PlayCurseVfx() { _triggerCurseVfx = true; }
    const std::string& TriggerUnitSoundKey() const { return _triggerUnitSoundKey; }
    void SetTriggerUnitSoundKey(std::string soundKey) { _triggerUnitSoundKey = std::move(soundKey); }

    const UnitGoalConfig* Goal() const { return _goal; }
    /// Without a goal the unit heads for its exit.
    void SetGoal(const UnitGoalConfig* goal);
    /// Taken when the unit runs out of goals or gives up.
    const UnitGoalConfig* ExitGoal() const { return _exitGoal; }
    void SetExitGoal(const UnitGoalConfig* goal) { _exitGoal = goal; }

    const std::shared_ptr<IBehaviour>& Behaviour() const { return _behaviour; }
    void SetBehaviour(std::shared_ptr<IBehaviour> behaviour) { _behaviour = std::move(behaviour); }

    /// Puts the unit's behaviour aside while the room moves the unit about.
    void EnterRoom(std::weak_ptr<IRoomEntity> room);
    /// Hands a unit that is inside a room over to the room's successor.
    void MoveToRoom(std::weak_ptr<IRoomEntity> room);
    /// Takes up the behaviour that was put aside, unless a script has given the unit another since.
    void LeaveRoom();

    void Tick() override { Behave(); }
    std::int64_t NextTickAt() const override;
    /// Acts on what is due, going on through every following goal that is due as well.
    void Behave();

    const wardwell::Movement& Movement() const { return _movement; }
    void SetMovement(const wardwell::Movement& movement) { _movement = movement; }
    /// Ends the current leg at once.
    void CompleteMovement() { _movement = _movement.CloneAsCompleted(); }
    /// The way point that the unit stands on or walks to; fails when the graph lacks it.
    const INode& CurrentNode() const;
    void Walk(const INode& from, const ITransition& transition, std::int64_t startAt);
    /// Sets off now for a way point one hop away.
    void GoTo(std::string_view wayPointName);
    /// Places the unit on a way point without walking, and lets it act from there.
    void SetGlobalPoint(std::string_view wayPointName);
    /// In distance units a millisecond.
    std::int64_t CalculateSpeed() const;

private:
    void BehaveSingle();
    void CompleteGoal();
    void ProceedToExit();

    std::int64_t _id;
    wardwell::Movement _movement;
    const UnitTypeConfig& _unitType;
    const UnitGoalConfig* _goal = nullptr;
    const UnitGoalConfig* _exitGoal;
    std::shared_ptr<IBehaviour> _behaviour;
    std::string _illnessId;
    std::string _triggerUnitSoundKey;
    bool _triggerCurseVfx = false;
    bool _isSuspended = false;
    Services _services;
};

using UnitPtr = std::shared_ptr<UnitEntity>;

/// Makes units that have the default exit goal and no goal yet.
class UnitEntity::Factory {
public:
    Factory(const IBehaviourFactory& behaviours, const IWayPointResolver& wayPoints, const IClock& clock,
            IProcessor& processor, const ISkillResolver& skills, const IConfigManager& configManager)
        : _services{behaviours, wayPoints, clock, processor, skills}, _configManager(configManager) {}

    UnitPtr Create(std::int64_t id, const wardwell::Movement& movement, const UnitTypeConfig& unitType) const;

private:
    Services _services;
    const IConfigManager& _configManager;
};

} // namespace wardwell
