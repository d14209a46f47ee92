/*
 * Pairs the field names of unit types and unit goals with the members they fill. The three
 * spawning goals call the Read of their shared base and then add where their amount comes from: a
 * skill, a fixed number or a parameter. `UnitGoalConfig` wraps one goal of any listed kind and
 * names the next step by id, which chains rows into a visit.
 */
#include "config/units/unit_configs.h"

#include "base/field_reader.h"

namespace wardwell {

void UnitTypeOpenOfferConfig::Read(FieldReader& read) {
    read("offerId", OfferId);
}

void UnitTypeConfig::Read(FieldReader& read) {
    read("key", Key)("title", Title)("resourceId", ResourceId)("components", Components)("movingSpeed", MovingSpeed);
    read("spawnOnParkingBonusId", SpawnOnParkingBonusId)("speedMultSkillId", SpeedMultSkillId);
    // This is a plain number rather than a link to another row, so it has no `Ref` method.
    read("unitTypeId", UnitTypeId);
}

void IUnitGoalSpawnConfig::Read(FieldReader& read) {
    read("spawnUnitBonusId", SpawnUnitBonusId)("spawnInterval", SpawnInterval);
}

void UnitGoalSpawnUnitsSkillConfig::Read(FieldReader& read) {
    // Fills the bonus and interval that the spawning goals share; without it both would keep their
    // initial values.
    IUnitGoalSpawnConfig::Read(read);
    read("spawnAmountSkillId", SpawnAmountSkillId);
}

void UnitGoalSpawnAndWaitUnitsCountConfig::Read(FieldReader& read) {
    IUnitGoalSpawnConfig::Read(read);
    read("spawnAmount", SpawnAmount);
}

void UnitGoalSpawnUnitsParamConfig::Read(FieldReader& read) {
    IUnitGoalSpawnConfig::Read(read);
    read("spawnAmountParamId", SpawnAmountParamId)("spawnCountLimit", SpawnCountLimit);
}

void UnitGoalVisitRoomConfig::Read(FieldReader& read) {
    read("goalRoomTypeIds", GoalRoomTypeIds);
}

void UnitGoalVisitWaypointConfig::Read(FieldReader& read) {
    read("goalWaypointIds", GoalWaypointIds);
}

void UnitGoalRestrictionConfig::Read(FieldReader& read) {
    read("restrictionId", RestrictionId);
}

void UnitGoalWaitTimeConfig::Read(FieldReader& read) {
    read("waitTime", WaitTime);
}

void UnitGoalConfig::Read(FieldReader& read) {
    read("key", Key)("goalRoomTypeIds", GoalRoomTypeIds)("goalWaypointIds", GoalWaypointIds);
    read("completeRestriction", CompleteRestriction)("goal", Goal)("nextGoalId", NextGoalId);
    read("completionBonusId", CompletionBonusId);
}

} // namespace wardwell
