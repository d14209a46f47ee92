/*
 * Loads the conditions that a quest can wait for, one struct per kind, each storing its target
 * without testing it. The trigger kinds and the staff kinds each share a base whose `Read` they
 * inherit, so a key added there reaches both kinds built on it.
 */
#include "config/quests/quest_criteria_configs.h"

#include "base/field_reader.h"

namespace wardwell {

void IQuestCriteriaTriggerConfig::Read(FieldReader& read) {
    read("triggerId", TriggerId)("count", Count);
}

void QuestCriteriaCabinetLevelConfig::Read(FieldReader& read) {
    read("cabinetTypeId", CabinetTypeId)("targetLevel", TargetLevel);
}

void QuestCriteriaParkingLevelConfig::Read(FieldReader& read) {
    read("targetLevel", TargetLevel);
}

void QuestCriteriaCabinetDeviceCountConfig::Read(FieldReader& read) {
    read("cabinetTypeId", CabinetTypeId)("devicesCount", DevicesCount);
}

void QuestCriteriaNurseCountConfig::Read(FieldReader& read) {
    read("nurseCount", NurseCount);
}

void QuestCriteriaTotalMoneyConfig::Read(FieldReader& read) {
    read("moneyId", MoneyId)("amount", Amount);
}

void QuestCriteriaMoneyConfig::Read(FieldReader& read) {
    read("moneyId", MoneyId)("amount", Amount);
}

void QuestCriteriaRestrictionConfig::Read(FieldReader& read) {
    read("restrictionId", RestrictionId);
}

void QuestCriteriaSkillConfig::Read(FieldReader& read) {
    // `Compare` is stored as text; turning it into an actual comparison is left to the code that
    // evaluates the criterion.
    read("skillId", SkillId)("compare", Compare)("value", Value);
}

void QuestCriteriaParameterConfig::Read(FieldReader& read) {
    read("parameterId", ParameterId)("parameterTarget", ParameterTarget);
}

void IQuestCriteriaStaffConfig::Read(FieldReader& read) {
    read("staffId", StaffId)("compare", Compare)("value", Value);
}

} // namespace wardwell
