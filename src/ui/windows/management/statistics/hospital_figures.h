#pragma once

#include <memory>
#include <vector>

namespace wardwell {

class CabinetChecker;
class CabinetEntity;
class RoomContainer;
struct IllnessConfig;
struct IllnessSetConfig;

/// The arithmetic behind the statistics page.
struct HospitalFigures {
    using Cabinets = std::vector<std::shared_ptr<CabinetEntity>>;

    /// Halves go to the even neighbour.
    static int Round(float value);
    static float TreatmentsPerMinute(const CabinetEntity& cabinet, const CabinetChecker& checker);
    /// The mean of the two groups' rounded averages, from the length of each line. An empty group averages 0.
    static int AverageQueue(const std::vector<int>& atDesks, const std::vector<int>& atDepartments);
    /// Of those that can be treated, the one whose cabinets earn most, and the later of equals; null when none can.
    static const IllnessConfig* BestIllness(const IllnessSetConfig& illnesses, const RoomContainer& rooms,
                                            const CabinetChecker& checker);
};

} // namespace wardwell
