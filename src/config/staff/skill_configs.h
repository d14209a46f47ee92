#pragma once

#include "config/members.h"

namespace wardwell {

/// A named modifier of the game's rules; contributions add up unless it is a `Multiplier`.
struct SkillConfig final : Config<"skill"> {
    std::string Key;
    std::string Title;
    bool Multiplier = false;

    void Read(FieldReader& read) override;
};

/// A contribution to one skill.
struct SkillValueConfig final : Config<"skillValue"> {
    Id<SkillConfig> SkillId;
    BigNumber Value;

    const SkillConfig* SkillIdRef() const { return SkillId.Resolve(); }
    void Read(FieldReader& read) override;
};

} // namespace wardwell
