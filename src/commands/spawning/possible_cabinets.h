#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace wardwell {

class UnitEntity;
class UserEntity;
struct IllnessRequiredCabinetConfig;

/// The cabinets that a unit's illness needs and the player owns, in the order of treatment. A healthy unit has none.
class PossibleCabinets {
public:
    /// Fails for an illness that the location does not know or that no owned cabinet treats.
    PossibleCabinets(const UnitEntity& unit, const UserEntity& user);

    bool IsCabinetIsLast(const std::string& cabinetTypeId) const;
    /// Whether the cabinet has neither a free device nor room in its line.
    bool IsRequiredCabinetOccupied(std::size_t index) const;
    bool IsNextRequiredCabinetOccupied(const std::string& cabinetTypeId) const;

private:
    std::size_t GetRequiredCabinetIndex(const std::string& cabinetTypeId) const;

    const UnitEntity& _unit;
    const UserEntity& _user;
    std::vector<const IllnessRequiredCabinetConfig*> _cabinets;
};

} // namespace wardwell
