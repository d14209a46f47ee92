/*
 * Loads the rooms that are not departments: the reception, the parking, the pharmacy and the
 * building site. The structs built on `IRoomConfig` read the shared room keys first and then their
 * own. `ReceptionRoomConfig` is the exception: it does not derive from that base and reads its
 * `key` itself.
 */
#include "config/rooms/facility_configs.h"

#include "base/field_reader.h"

namespace wardwell {

void ReceptionConfig::Read(FieldReader& read) {
    // The override hides the base `Read`, so the shared members are filled only through this
    // explicit call; the other room structs below make it for the same reason.
    IRoomConfig::Read(read);
    read("title", Title)("rooms", Rooms)("timeBoostSkillId", TimeBoostSkillId);
}

void ReceptionRoomConfig::Read(FieldReader& read) {
    read("key", Key)("nurseName", NurseName)("nurseDescription", NurseDescription)("cabinetId", CabinetId);
    read("price", Price)("iconId", IconId)("buySound", BuySound)("upgradeSound", UpgradeSound);
    read("upgradeSoundPlaybackChance", UpgradeSoundPlaybackChance);
}

void ParkingConfig::Read(FieldReader& read) {
    IRoomConfig::Read(read);
    read("title", Title)("levels", Levels)("groundParkingMaxCarsAmount", GroundParkingMaxCarsAmount);
    read("uiDeviceResourceId", UiDeviceResourceId)("uiWorkingDeviceSound", UiWorkingDeviceSound);
    // Both ids have the same type, so only the key tells the car side from the passenger side.
    read("carParkingCabinetId", CarParkingCabinetId)("passengerParkingCabinetId", PassengerParkingCabinetId);
}

void ParkingCabinetConfig::Read(FieldReader& read) {
    IRoomConfig::Read(read);
    read("title", Title)("spawnPassengerBonusId", SpawnPassengerBonusId)("lineLength", LineLength);
}

void DrugStoreConfig::Read(FieldReader& read) {
    IRoomConfig::Read(read);
    read("title", Title)("workCompleteSound", WorkCompleteSound)("minWorkTimeSeconds", MinWorkTimeSeconds);
    read("maxWorkTimeSeconds", MaxWorkTimeSeconds)("totalIncomePercent", TotalIncomePercent);
    read("takeIncomeTriggerId", TakeIncomeTriggerId)("takeIncomeSoundId", TakeIncomeSoundId);
}

void ConstructionFrameConfig::Read(FieldReader& read) {
    IRoomConfig::Read(read);
    read("title", Title)("analyticsKey", AnalyticsKey)("nameId", NameId)("descriptionId", DescriptionId);
    read("timeToBuild", TimeToBuild)("workingSound", WorkingSound)("workCompleteSound", WorkCompleteSound);
    read("uiDeviceResourceId", UiDeviceResourceId)("uiWorkingDeviceSound", UiWorkingDeviceSound);
}

} // namespace wardwell
