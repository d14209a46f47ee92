#pragma once

#include <memory>

#include "commands/spawning/unrolling_strategy.h"

namespace wardwell {

class INotificationObserver;
class StrategiesContainer;

/// Brings a new arrival into the state that it would have reached, by skipping one wait after another and letting the
/// unit decide each next step with its own behaviour.
class PatientUnitBehaviourUnroller final : public IUnitBehaviourUnroller {
public:
    /// Far more than any visit takes; only goals that lead in a circle get there.
    static constexpr int MostRounds = 1000;

    explicit PatientUnitBehaviourUnroller(INotificationObserver& observers);
    ~PatientUnitBehaviourUnroller() override;

    void Setup(UserEntity& userContext, const PatientUnitBehaviourUnrollerParams& parameters) override;
    void Unroll(UnitEntity& unit) override;

private:
    std::unique_ptr<const StrategiesContainer> _strategies;
    UserEntity* _userContext = nullptr;
    PatientUnitBehaviourUnrollerParams _parameters;
};

} // namespace wardwell
