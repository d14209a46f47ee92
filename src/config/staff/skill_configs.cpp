/*
 * Fills skill rows and the rows that pair a skill's id with a `BigNumber` contribution.
 */
#include "config/staff/skill_configs.h"

#include "base/field_reader.h"

namespace wardwell {

void SkillConfig::Read(FieldReader& read) {
    read("key", Key)("title", Title)("multiplier", Multiplier);
}

void SkillValueConfig::Read(FieldReader& read) {
    read("skillId", SkillId)("value", Value);
}

} // namespace wardwell
