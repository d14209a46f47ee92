#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "config/staff/skill_configs.h"

namespace wardwell {

/// What a config's list grants of a skill: the value of the first entry that names it, or 0.
inline BigInteger FirstSkillValue(const std::vector<SkillValueConfig>& skills, std::string_view skillId) {
    const auto found = std::ranges::find_if(skills, [&](const auto& skill) { return skill.SkillId == skillId; });
    return found == skills.end() ? 0 : found->Value();
}

} // namespace wardwell
