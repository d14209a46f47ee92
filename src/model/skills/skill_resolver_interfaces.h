#pragma once

#include <string_view>

#include "base/big_integer.h"

namespace wardwell {

struct RoomTypeConfig;

/// Tells the current value of a skill, a named number that bends a rule of the game. The empty id has the value 0.
class ISkillResolver {
public:
    virtual ~ISkillResolver() = default;
    virtual BigInteger GetSkill(std::string_view skillId) const = 0;
    /// Also counts the staff skills that hold only in their own room.
    virtual BigInteger GetSkillForRoom(std::string_view skillId, const RoomTypeConfig* roomType) const = 0;
};

/// One source of skills. A multiplier result is a percentage on top of 100, so 0 means no change.
class IRawSkillResolver {
public:
    virtual ~IRawSkillResolver() = default;
    virtual BigInteger GetRawSumSkillGlobal(std::string_view skillId) const = 0;
    virtual BigInteger GetRawMultiplierSkillGlobal(std::string_view skillId) const = 0;
    virtual BigInteger GetRawSumSkillForRoom(std::string_view skillId, const RoomTypeConfig* roomType) const = 0;
    virtual BigInteger GetRawMultiplierSkillForRoom(std::string_view skillId, const RoomTypeConfig* roomType) const = 0;
    virtual BigInteger GetRawSumSkillForEarnCalculation(std::string_view skillId) const = 0;
    virtual BigInteger GetRawMultiplierSkillForEarnCalculation(std::string_view skillId) const = 0;
};

/// A source that gives its global values in every context, except where it overrides one.
class UniformSkillSource : public IRawSkillResolver {
public:
    BigInteger GetRawSumSkillForRoom(std::string_view skillId, const RoomTypeConfig*) const override {
        return GetRawSumSkillGlobal(skillId);
    }
    BigInteger GetRawMultiplierSkillForRoom(std::string_view skillId, const RoomTypeConfig*) const override {
        return GetRawMultiplierSkillGlobal(skillId);
    }
    BigInteger GetRawSumSkillForEarnCalculation(std::string_view skillId) const override {
        return GetRawSumSkillGlobal(skillId);
    }
    BigInteger GetRawMultiplierSkillForEarnCalculation(std::string_view skillId) const override {
        return GetRawMultiplierSkillGlobal(skillId);
    }
};

/// Compounds percentages, truncating after each: +10 and +10 make +21.
class PercentProduct {
public:
    void Multiply(const BigInteger& percent) { _product = _product * (percent + 100) / 100; }
    BigInteger Percent() const { return _product - 100; }

private:
    BigInteger _product = 100;
};

} // namespace wardwell
