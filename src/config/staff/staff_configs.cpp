/*
 * Pairs the field names of staff, grade, cost and boost rows with the members they fill; the two
 * boost types serve both `StaffConfig` and the per-level rows of `StaffBonusConfig`.
 */
#include "config/staff/staff_configs.h"

#include "base/field_reader.h"

namespace wardwell {

void StaffBoostSkillConfig::Read(FieldReader& read) {
    read("skillId", SkillId)("value", Value)("currentCabinetOnly", CurrentCabinetOnly)("iconId", IconId);
    read("descriptionId", DescriptionId);
}

void StaffBoostOfflineTimeConfig::Read(FieldReader& read) {
    read("value", Value)("iconId", IconId)("descriptionId", DescriptionId);
}

void StaffUpgradeCostConfig::Read(FieldReader& read) {
    read("level", Level)("cardsCost", CardsCost)("moneyType", MoneyType)("moneyCost", MoneyCost);
}

void StaffConfig::Read(FieldReader& read) {
    // `bonus` is only an id of a ladder that other staff may name too, while the costs and skills
    // read below are lists of rows.
    read("key", Key)("title", Title)("isActive", IsActive)("type", Type)("bonus", Bonus);
    read("staffUpgradeCost", StaffUpgradeCost)("grade", Grade)("unlockChance", UnlockChance);
    read("dropChance", DropChance)("nameId", NameId)("positionId", PositionId)("descriptionId", DescriptionId);
    read("resourceId", ResourceId)("skills", Skills);
}

void StaffGradeConfig::Read(FieldReader& read) {
    read("key", Key)("gradeTitle", GradeTitle)("nameId", NameId)("cardsShopGradeName", CardsShopGradeName);
    read("staffCardStyleKey", StaffCardStyleKey)("gradeLevel", GradeLevel);
}

void StaffBonusPerLevelConfig::Read(FieldReader& read) {
    // The key is `Level` with a capital here but `level` in an upgrade cost, so the two spellings
    // are not interchangeable.
    read("Level", Level)("skill", Skill);
}

void StaffBonusConfig::Read(FieldReader& read) {
    read("key", Key)("title", Title)("skillsPerLevel", SkillsPerLevel)("iconId", IconId);
    read("valueUiPostfix", ValueUiPostfix);
}

} // namespace wardwell
