#pragma once

#include <array>
#include <string_view>

#include "model/skills/skill_resolver_interfaces.h"

namespace wardwell {

/// What all sources together grant of a skill, in one context.
class IRawSkillProvider {
public:
    virtual ~IRawSkillProvider() = default;
    virtual BigInteger GetRawMultiplierSkill(std::string_view skillId) const = 0;
    virtual BigInteger GetRawSumSkill(std::string_view skillId) const = 0;
};

/// Everything that grants skills.
struct SkillSources {
    const IRawSkillResolver& Effects;
    const IRawSkillResolver& Location;
    const IRawSkillResolver& Rooms;
    const IRawSkillResolver& Staff;

    /// Products are truncated after each source, so this order is part of the rules.
    std::array<const IRawSkillResolver*, 4> InOrder() const { return {&Effects, &Location, &Rooms, &Staff}; }
};

/// Combines the sources, leaving to its kinds what each source is asked.
class RawSkillProvider : public IRawSkillProvider {
public:
    explicit RawSkillProvider(const SkillSources& sources) : _sources(sources) {}

    BigInteger GetRawMultiplierSkill(std::string_view skillId) const final;
    BigInteger GetRawSumSkill(std::string_view skillId) const final;

protected:
    virtual BigInteger MultiplierOf(const IRawSkillResolver& source, std::string_view skillId) const = 0;
    virtual BigInteger SumOf(const IRawSkillResolver& source, std::string_view skillId) const = 0;

    const SkillSources& _sources;
};

/// Asks without a room.
class GlobalRawSkillProvider final : public RawSkillProvider {
public:
    using RawSkillProvider::RawSkillProvider;

protected:
    BigInteger MultiplierOf(const IRawSkillResolver& source, std::string_view skillId) const override;
    BigInteger SumOf(const IRawSkillResolver& source, std::string_view skillId) const override;
};

/// Asks for one room type, which may be null.
class RoomRawSkillProvider : public RawSkillProvider {
public:
    RoomRawSkillProvider(const SkillSources& sources, const RoomTypeConfig* roomType)
        : RawSkillProvider(sources), _roomType(roomType) {}

protected:
    BigInteger MultiplierOf(const IRawSkillResolver& source, std::string_view skillId) const override;
    BigInteger SumOf(const IRawSkillResolver& source, std::string_view skillId) const override;

private:
    const RoomTypeConfig* _roomType;
};

/// Asks for one room type, but takes from effects what they grant to an estimate of earnings.
class SkillForEarnCalculationProvider final : public RoomRawSkillProvider {
public:
    using RoomRawSkillProvider::RoomRawSkillProvider;

protected:
    BigInteger MultiplierOf(const IRawSkillResolver& source, std::string_view skillId) const override;
    BigInteger SumOf(const IRawSkillResolver& source, std::string_view skillId) const override;
};

} // namespace wardwell
