/*
 * Folds the four skill sources into one raw value, either a compounded percentage or a plain sum.
 * The base class walks the sources in their fixed order, and the overrides choose which question
 * each source gets. Providers keep a reference to the sources, which must outlive them.
 */
#include "model/skills/raw_skill_providers.h"

namespace wardwell {

// Sources that grant 15, 15, 0 and 0 take the product from 100 to 115, then to 132 with the
// fraction dropped, so the result is 32.
BigInteger RawSkillProvider::GetRawMultiplierSkill(std::string_view skillId) const {
    PercentProduct product;
    for (const auto* source : _sources.InOrder()) product.Multiply(MultiplierOf(*source, skillId));
    return product.Percent();
}

BigInteger RawSkillProvider::GetRawSumSkill(std::string_view skillId) const {
    BigInteger sum;
    for (const auto* source : _sources.InOrder()) sum += SumOf(*source, skillId);
    return sum;
}

BigInteger GlobalRawSkillProvider::MultiplierOf(const IRawSkillResolver& source, std::string_view skillId) const {
    return source.GetRawMultiplierSkillGlobal(skillId);
}

BigInteger GlobalRawSkillProvider::SumOf(const IRawSkillResolver& source, std::string_view skillId) const {
    return source.GetRawSumSkillGlobal(skillId);
}

BigInteger RoomRawSkillProvider::MultiplierOf(const IRawSkillResolver& source, std::string_view skillId) const {
    return source.GetRawMultiplierSkillForRoom(skillId, _roomType);
}

BigInteger RoomRawSkillProvider::SumOf(const IRawSkillResolver& source, std::string_view skillId) const {
    return source.GetRawSumSkillForRoom(skillId, _roomType);
}

BigInteger SkillForEarnCalculationProvider::MultiplierOf(const IRawSkillResolver& source,
                                                         std::string_view skillId) const {
    // Effects are recognised by address, not by type. Their earnings question takes no room type,
    // while the other three sources still get the room question.
    return &source == &_sources.Effects ? source.GetRawMultiplierSkillForEarnCalculation(skillId)
                                        : RoomRawSkillProvider::MultiplierOf(source, skillId);
}

BigInteger SkillForEarnCalculationProvider::SumOf(const IRawSkillResolver& source, std::string_view skillId) const {
    return &source == &_sources.Effects ? source.GetRawSumSkillForEarnCalculation(skillId)
                                        : RoomRawSkillProvider::SumOf(source, skillId);
}

} // namespace wardwell
