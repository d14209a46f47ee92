/*
 * Works out rounded averages, treatment rates and the best-earning illness from the values passed
 * in, and keeps no state between calls. Both the queue average and the cards' speeds go through
 * `Round`, so halves are treated alike throughout.
 */
#include "ui/windows/management/statistics/hospital_figures.h"

#include <cmath>
#include <numeric>
#include <optional>

#include "base/numeric.h"
#include "config/units/illness_configs.h"
#include "model/rooms/cabinet_entity.h"
#include "model/rooms/room_container.h"
#include "model/rules/cabinet_checker.h"

namespace wardwell {
namespace {

int RoundedAverage(const std::vector<int>& values) {
    // An empty list would otherwise divide by zero.
    if (values.empty()) return 0;
    return HospitalFigures::Round(static_cast<float>(std::reduce(values.begin(), values.end())) /
                                  static_cast<float>(values.size()));
}

/// Nothing when one of its cabinets is missing or too low.
std::optional<BigInteger> IncomeFrom(const IllnessConfig& illness, const RoomContainer& rooms,
                                     const CabinetChecker& checker) {
    BigInteger income;
    for (const auto& required : illness.RequiredCabinets) {
        const auto cabinet = rooms.TryFindCabinetByCabinetType(required.CabinetTypeId);
        if (!cabinet || cabinet->AbsoluteLevel() < required.MinLevel) return std::nullopt;
        income += checker.CalculateEarningPerMinute(*cabinet);
    }
    return income;
}

} // namespace

int HospitalFigures::Round(float value) {
    // `nearbyint` follows the current floating-point rounding mode; in the default one 2.5 gives 2
    // and 3.5 gives 4.
    return CheckedCast<int>(std::nearbyint(value));
}

float HospitalFigures::TreatmentsPerMinute(const CabinetEntity& cabinet, const CabinetChecker& checker) {
    // The duration is divided by 1000 to get seconds: 15000 gives 15, and so 4 treatments a
    // minute. A duration of 0 gives a rate of 0, not infinity.
    const float seconds = static_cast<float>(checker.CalculateWorkDuration(cabinet)) / 1000;
    return seconds > 0 ? 60 / seconds : 0;
}

int HospitalFigures::AverageQueue(const std::vector<int>& atDesks, const std::vector<int>& atDepartments) {
    // Rounds each group before the mean: desks {0, 1} give 0, departments {1} give 1, and the
    // result is 0, where pooling all three would give 1.
    return RoundedAverage({RoundedAverage(atDesks), RoundedAverage(atDepartments)});
}

const IllnessConfig* HospitalFigures::BestIllness(const IllnessSetConfig& illnesses, const RoomContainer& rooms,
                                                  const CabinetChecker& checker) {
    const IllnessConfig* best = nullptr;
    BigInteger bestIncome;
    for (const auto* illness : illnesses.IllnessesIdsList()) {
        // With `>` an illness that earns no more than the initial `bestIncome` could never be
        // chosen.
        if (const auto income = IncomeFrom(*illness, rooms, checker); income && *income >= bestIncome) {
            best = illness;
            bestIncome = *income;
        }
    }
    return best;
}

} // namespace wardwell
