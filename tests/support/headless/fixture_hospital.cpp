/*
 * Puts a folder of hospital tables and a floor plan under a headless game, and gives tests short
 * ways to its rooms, units, money and parameters. The constructor only prepares tables and wiring,
 * which take effect at the next start or load; the lookups need a started game.
 */
#include "support/headless/fixture_hospital.h"

#include <utility>

#include "base/json.h"
#include "commands/spawning/unit_spawner.h"
#include "config/scripts/script_configs.h"
#include "model/parking/parking_entity.h"
#include "model/player/parameter_container.h"
#include "model/rooms/cabinet_entity.h"
#include "model/rooms/room_container.h"
#include "model/wallet/wallet.h"
#include "support/headless/fixture_way_points.h"

namespace wardwell {

FixtureHospital::FixtureHospital(std::string_view tables, std::function<void(Container&)> wiring)
    : HeadlessGame("{}", [wiring = std::move(wiring)](Container& container) {
          // Bound before the test's own wiring, so that a test can still replace the floor plan.
          container.Bind<FixtureWayPoints, IWayPointResolver>();
          if (wiring) wiring(container);
      }) {
    // The folder comes first, so that the rows of `tables` are merged over it and win.
    Configs.Storage->AddFolder("tests/support/headless/hospital");
    Configs.Storage->Merge(tables);
}

void FixtureHospital::Patch(const std::string& table, const std::string& key, std::string_view members) {
    // Works on the stored text: parsed, changed in one row, written back. Table and row must exist
    // already, as neither is added here.
    auto& text = Configs.Storage->Files.at(table);
    Json rows = ParseJson(text.value());
    rows.at(key).update(ParseJson(members));
    text = WriteJson(rows);
}

UnitPtr FixtureHospital::Spawn(const std::string& goalId, const std::string& illnessId) {
    UnitPtr unit;
    // Born inside an action, so that the next event time takes the new unit into account. The
    // action returns nothing, so the unit comes out through the captured variable.
    Act([&] {
        unit = Get<UnitSpawner>().BornUnitInWaypoint(Units(),
                                                     {.WayPointId = "spawn", .GoalId = goalId, .IllnessId = illnessId});
    });
    return unit;
}

std::string FixtureHospital::WhereIs(const UnitEntity& unit) {
    return unit.CurrentNode().WayPointName();
}

CabinetEntity& FixtureHospital::Cabinet(std::string_view cabinetTypeId) const {
    return Required(User().RoomContainer().TryFindCabinetByCabinetType(cabinetTypeId), cabinetTypeId);
}

ParkingEntity& FixtureHospital::Parking() const {
    return Required(User().RoomContainer().FindFirst<ParkingEntity>(), "The parking");
}

BigInteger FixtureHospital::Money(std::string_view moneyId) const {
    return User().Wallet().Amount(moneyId);
}

std::int64_t FixtureHospital::Parameter(std::string_view parameterId) const {
    return User().ParameterContainer().GetParameterValue(&Configs.Manager.ParameterTable().At(parameterId));
}

} // namespace wardwell
