#pragma once

namespace wardwell {

class UnitEntity;
class UserEntity;

/// How far a patient is played forward.
struct PatientUnitBehaviourUnrollerParams {
    /// Leave the patient on the device of the last cabinet that it needs.
    bool IsUnlessLastCabinet = false;
    /// Go on even when the next cabinet has no room.
    bool IsOccupiedQueueUnroll = false;
};

/// Plays a unit's goals forward without game time passing.
class IUnitBehaviourUnroller {
public:
    virtual ~IUnitBehaviourUnroller() = default;

    virtual void Setup(UserEntity& userContext, const PatientUnitBehaviourUnrollerParams& parameters) = 0;
    /// Goes on until the unit would have to wait, or has left. What was reached before a failure stays.
    virtual void Unroll(UnitEntity& unit) = 0;
};

/// The unit that is being played forward, and its surroundings.
struct UnrollingSubject {
    UnitEntity& Unit;
    UserEntity& UserContext;
    const PatientUnitBehaviourUnrollerParams& UnrollingParams;
};

enum class UnrollingResult { Completed, Stuck };

/// Skips one stretch of waiting for one kind of behaviour. A strategy keeps no state, because its step runs scripts
/// that may unroll other units.
class IBehaviourUnrollingStrategy {
public:
    virtual ~IBehaviourUnrollingStrategy() = default;

    virtual bool Handles(const UnitEntity& unit) const = 0;
    /// Only for a unit that it handles.
    virtual UnrollingResult Unroll(const UnrollingSubject& subject) const = 0;
};

} // namespace wardwell
