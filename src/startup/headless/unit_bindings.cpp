/*
 * Binds units, their behaviours, the parking and the quests, and enters the commands that bear
 * units into the language. BindUnits and BindQuests only add bindings, so they resolve nothing
 * while they run. BindSpawning also resolves the command table, which ties it to a place after
 * BindCommands.
 */
#include "startup/headless/unit_bindings.h"

#include "base/container.h"
#include "commands/spawning/spawn_commands.h"
#include "commands/spawning/unit_spawner.h"
#include "model/behaviours/behaviour_factory.h"
#include "model/parking/parking_car_cabinet_entity.h"
#include "model/parking/parking_entity.h"
#include "model/parking/parking_passenger_cabinet_entity.h"
#include "model/quests/criteria_checker.h"
#include "model/quests/quest_container.h"
#include "model/quests/quest_criteria_factory.h"
#include "model/quests/quest_entry.h"
#include "model/units/unit_container.h"
#include "model/units/unit_entity.h"
#include "startup/headless/vocabulary.h"

namespace wardwell {

void BindUnits(Container& container) {
    container.BindEach<UnitContainer, UnitEntity::Factory>();
    container.Bind<BehaviourFactory, IBehaviourFactory>();
    // The parking and its car cabinet, passenger cabinet and device each have a factory interface
    // of their own, so a new kind of part needs its own line.
    container.Bind<ParkingEntityFactory, ParkingEntity::IFactory>();
    container.Bind<ParkingCarCabinetEntityFactory, ParkingCarCabinetEntity::IFactory>();
    container.Bind<ParkingPassengerCabinetEntityFactory, ParkingPassengerCabinetEntity::IFactory>();
    container.Bind<ParkingDeviceFactory, ParkingDevice::IFactory>();
}

void BindQuests(Container& container) {
    container.BindEach<QuestContainer, CriteriaChecker>();
    container.Bind<QuestCriteriaFactory, IQuestCriteriaFactory>();
    container.Bind<QuestEntryFactory, IQuestEntryFactory>();
}

void BindSpawning(Container& container) {
    container.Bind<UnitSpawner>();
    // The temporary Vocabulary lives until the end of the chained statement, and the factories
    // keep only the container. `bornUnit` and `bornCar` build the same class with no leading
    // argument, so the factory does not tell a car from a unit; the two InCabinetDevice names work
    // alike.
    Vocabulary(container)
        .Add<BornUnitCommand>("bornUnit")
        .Add<BornUnitCommand>("bornCar")
        .Add<BornUnitEpidemicCommand>("bornUnitEpidemic")
        .Add<BornUnitVipCommand>("bornUnitVip")
        .Add<BornUnitInCabinetDeviceCommand>("bornUnitInCabinetDevice")
        .Add<BornUnitInCabinetDeviceCommand>("bornCarInCabinetDevice")
        .Add<BornUnitInWayPointContextCommand>("bornUnitInWayPointContext")
        .Add<BornPatientWithRandomIllnessAndUnroll>("bornPatientWithRandomIllnessAndUnroll");
}

} // namespace wardwell
