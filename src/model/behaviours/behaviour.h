#pragma once

#include <memory>

#include "model/clock/tickable.h"

namespace wardwell {

class UnitEntity;
struct IConfig;

enum class BehaviourState { InProgress, Completed, CanNotSatisfy };

/// Carries out one goal of a unit. It is ticked only while it is in progress, and never returns to that state.
class IBehaviour : public ITickable {
public:
    BehaviourState State() const { return _state; }

protected:
    void Complete() { _state = BehaviourState::Completed; }
    void GiveUp() { _state = BehaviourState::CanNotSatisfy; }

private:
    BehaviourState _state = BehaviourState::InProgress;
};

/// Turns the kind of a goal into the behaviour that carries it out.
class IBehaviourFactory {
public:
    virtual ~IBehaviourFactory() = default;

    virtual std::shared_ptr<IBehaviour> Create(const IConfig* goal, const std::shared_ptr<UnitEntity>& owner) const = 0;
};

} // namespace wardwell
