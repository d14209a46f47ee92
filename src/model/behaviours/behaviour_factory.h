/*
 * Gathers the model's services once, so that a caller of `Create` gives just a goal and its owner.
 * The factory holds the services by reference and hands them on to the behaviours that need them.
 * `Create` is const and keeps nothing of what it makes, so one factory can serve many goals.
 */
#pragma once

#include "model/behaviours/behaviour.h"

namespace wardwell {

class IClock;
class INotificationObserver;
class IProcessor;
class ISkillResolver;
class IWayPointResolver;
class ParameterContainer;
class UnitContainer;

/// Knows the behaviour of each of the seven goal kinds.
class BehaviourFactory final : public IBehaviourFactory {
public:
    BehaviourFactory(IProcessor& processor, const IClock& clock, const IWayPointResolver& wayPoints,
                     const ISkillResolver& skills, const ParameterContainer& parameters, const UnitContainer& units,
                     INotificationObserver& observers)
        : _processor(processor),
          _clock(clock),
          _wayPoints(wayPoints),
          _skills(skills),
          _parameters(parameters),
          _units(units),
          _observers(observers) {}

    std::shared_ptr<IBehaviour> Create(const IConfig* goal, const std::shared_ptr<UnitEntity>& owner) const override;

private:
    IProcessor& _processor;
    // Must outlive the behaviours too, as both of their base classes keep a reference to it.
    const IClock& _clock;
    const IWayPointResolver& _wayPoints;
    const ISkillResolver& _skills;
    const ParameterContainer& _parameters;
    const UnitContainer& _units;
    INotificationObserver& _observers;
};

} // namespace wardwell
