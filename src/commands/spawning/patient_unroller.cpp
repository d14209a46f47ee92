#include "commands/spawning/patient_unroller.h"

#include "base/error.h"
#include "base/format.h"
#include "base/log.h"
#include "commands/spawning/unrolling_strategies.h"
#include "config/units/unit_configs.h"

namespace wardwell {

PatientUnitBehaviourUnroller::PatientUnitBehaviourUnroller(INotificationObserver& observers)
    : _strategies(std::make_unique<StrategiesContainer>(*this, observers)) {}

PatientUnitBehaviourUnroller::~PatientUnitBehaviourUnroller() = default;

void PatientUnitBehaviourUnroller::Setup(UserEntity& userContext,
                                         const PatientUnitBehaviourUnrollerParams& parameters) {
    _userContext = &userContext;
    _parameters = parameters;
}

void PatientUnitBehaviourUnroller::Unroll(UnitEntity& unit) {
    if (!_userContext) throw Error("Not initialized!");

    // A script that a step runs may remove the unit.
    const auto held = unit.shared_from_this();
    for (int round = 0; !unit.IsSuspended(); ++round) {
        if (round == MostRounds)
            throw InvalidOperationError(Format("Cannot unroll unit {0}: its goals lead in a circle through {1}",
                                               unit.Id(), unit.Goal() ? unit.Goal()->Key : ""));
        const auto result = _strategies->Get(unit).Unroll({unit, *_userContext, _parameters});
        unit.Behave();
        if (result == UnrollingResult::Stuck) return;
    }
    if (unit.Goal() != unit.ExitGoal()) Log::Error("Something goes wrong! Units suspended but not proceed to exit!");
}

} // namespace wardwell
