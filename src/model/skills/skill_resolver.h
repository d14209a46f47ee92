#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/lazy.h"
#include "model/skills/raw_skill_providers.h"
#include "model/skills/skill_resolver_interfaces.h"

namespace wardwell {

class EffectContainer;
class IConfigManager;
class LocationEntity;
class RoomContainer;
class StaffContainer;

/// Knows how each skill combines what its sources grant. Nothing is cached.
class SkillResolverBase : public ISkillResolver {
public:
    SkillResolverBase(const EffectContainer& effects, const LocationEntity& location, const RoomContainer& rooms,
                      const StaffContainer& staff, const IConfigManager& configManager);

protected:
    BigInteger Combine(std::string_view skillId, const IRawSkillProvider& provider) const;
    const SkillSources& Sources() const { return _sources; }

private:
    SkillSources _sources;
    const IConfigManager& _configManager;
    /// Base skills, each with the skill that scales it by a percentage.
    std::vector<std::pair<std::string, std::string>> _additiveMultiplicationSkills;
};

/// The skills that the game plays by.
class SkillResolver final : public SkillResolverBase {
public:
    using SkillResolverBase::SkillResolverBase;

    BigInteger GetSkill(std::string_view skillId) const override;
    BigInteger GetSkillForRoom(std::string_view skillId, const RoomTypeConfig* roomType) const override;
};

/// The skills that offers are priced by, so that a passing boost does not inflate hours of earnings.
class SkillResolverForEarnCalculation final : public SkillResolverBase {
public:
    using SkillResolverBase::SkillResolverBase;

    BigInteger GetSkill(std::string_view skillId) const override;
    BigInteger GetSkillForRoom(std::string_view skillId, const RoomTypeConfig* roomType) const override;
};

/// Stands in for the resolver until the first question, since the sources of skills ask for skills themselves.
class LazySkillResolver final : public ISkillResolver {
public:
    explicit LazySkillResolver(Lazy<SkillResolver> resolver) : _resolver(std::move(resolver)) {}

    BigInteger GetSkill(std::string_view skillId) const override { return _resolver->GetSkill(skillId); }
    BigInteger GetSkillForRoom(std::string_view skillId, const RoomTypeConfig* roomType) const override {
        return _resolver->GetSkillForRoom(skillId, roomType);
    }

private:
    Lazy<SkillResolver> _resolver;
};

} // namespace wardwell
