/*
 * Loads the data of hospital departments in two layers: what one tier has, and what the department
 * keeps across its tiers. A tier names its department and the next tier by id, whereas devices,
 * staff offers and the device mechanic are read in place as parts of the department.
 * `CabinetConfig` is the only struct here that is also a room, so its `Read` has to run the room
 * part as well.
 */
#include "config/rooms/cabinet_configs.h"

#include "base/field_reader.h"

namespace wardwell {

void CabinetUpgradeCostFunctionConfig::Read(FieldReader& read) {
    read("base", Base)("multiplier", Multiplier);
}

void CabinetUpgradeCostTableConfig::Read(FieldReader& read) {
    read("costMoneySequenceId", CostMoneySequenceId);
}

void CabinetConfig::Read(FieldReader& read) {
    // This override replaces the base version, so without this call `Key`, `RoomTypeId`,
    // `ResourceId` and `Components` would stay unread.
    IRoomConfig::Read(read);
    read("title", Title)("deviceResourceId", DeviceResourceId)("workingDeviceSound", WorkingDeviceSound);
    read("workCompleteDeviceSound", WorkCompleteDeviceSound)("uiDeviceResourceId", UiDeviceResourceId);
    read("uiWorkingDeviceSound", UiWorkingDeviceSound)("cabinetTypeId", CabinetTypeId);
    read("nextCabinetId", NextCabinetId)("minLevel", MinLevel)("maxLevel", MaxLevel);
    read("moneyVisualMultiplier", MoneyVisualMultiplier)("profitMutiplier", ProfitMutiplier);
    read("profitBase", ProfitBase)("profitLevelMultiplier", ProfitLevelMultiplier);
    read("upgradeCostBase", UpgradeCostBase)("upgradeCostMultiplier", UpgradeCostMultiplier);
    // `CabinetUpgradeCost` is read in addition to `UpgradeCostBase` and `UpgradeCostMultiplier`;
    // no choice between the two sources is made here.
    read("cabinetUpgradeCost", CabinetUpgradeCost)("timeBase", TimeBase);
    read("timeLevelDenominator", TimeLevelDenominator)("timeUpgradeCostBase", TimeUpgradeCostBase);
    read("timeUpgradeCostMultiplier", TimeUpgradeCostMultiplier);
}

void CabinetStaffOfferConfig::Read(FieldReader& read) {
    read("staffOffers", StaffOffers)("staffID", StaffID);
}

void DeviceMechanicClickOnUnitConfig::Read(FieldReader& read) {
    // The trigger and the sounds are stored as ids for the header's accessors to look up, so
    // nothing is fired or played at this point.
    read("onClickTriggerId", OnClickTriggerId)("onUnitReleaseSounds", OnUnitReleaseSounds);
}

void CabinetTypeConfig::Read(FieldReader& read) {
    read("key", Key)("analyticsKey", AnalyticsKey)("title", Title)("order", Order)("devices", Devices);
    read("maxTimerUpgrades", MaxTimerUpgrades)("cabinetTypeIconId", CabinetTypeIconId);
    read("cabinetTypeNameLocatizationId", CabinetTypeNameLocatizationId)("doctorIconId", DoctorIconId);
    read("doctorName", DoctorName)("doctorDescription", DoctorDescription);
    read("availableStaffOffers", AvailableStaffOffers)("timeBoostSkillId", TimeBoostSkillId);
    read("timeBoostBonusId", TimeBoostBonusId)("timeBoostPrice", TimeBoostPrice);
    read("timeBoostHudIconId", TimeBoostHudIconId)("timeBoostWindowIconId", TimeBoostWindowIconId);
    read("timeBoostDescription", TimeBoostDescription)("lineLength", LineLength);
    read("numDevicesAtCreate", NumDevicesAtCreate)("deviceMechanic", DeviceMechanic);
    read("postProcessBonusId", PostProcessBonusId)("timeMultSkillId", TimeMultSkillId);
    read("upgradePriceMultiplierSkillId", UpgradePriceMultiplierSkillId);
}

void CabinetListerConfig::Read(FieldReader& read) {
    read("title", Title)("cabinets", Cabinets);
}

} // namespace wardwell
