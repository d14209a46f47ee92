#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/big_integer.h"
#include "model/units/unit_container.h"
#include "model/units/unit_entity.h"
#include "support/headless/headless_game.h"

namespace wardwell {

class CabinetEntity;
class ParkingEntity;

/// A small working hospital: the tables of the folder `hospital`, on the floor plan of `FixtureWayPoints`.
///
/// A new player has 1000 "soft" and 50 "hard", a director, one nurse desk, the department "therapy", a parking and a
/// pharmacy, and can build "xray" and move to "town". Nobody comes until a test says so: the bonuses "walkerWithCold"
/// and "car" bring one arrival, and "openDoors" a steady stream of both.
class FixtureHospital : public HeadlessGame {
public:
    /// `tables` adds rows and replaces those of the same key.
    explicit FixtureHospital(std::string_view tables = "{}", std::function<void(Container&)> wiring = {});

    /// Changes some members of a row and keeps the others. Only before the first start.
    void Patch(const std::string& table, const std::string& key, std::string_view members);

    /// Bears a patient at the way point "spawn".
    UnitPtr Spawn(const std::string& goalId, const std::string& illnessId = "cold");

    UnitContainer& Units() const { return User().UnitContainer(); }
    /// The name of the way point that the unit stands on or walks to.
    static std::string WhereIs(const UnitEntity& unit);
    CabinetEntity& Cabinet(std::string_view cabinetTypeId) const;
    ParkingEntity& Parking() const;
    BigInteger Money(std::string_view moneyId = "soft") const;
    std::int64_t Parameter(std::string_view parameterId) const;
};

} // namespace wardwell
