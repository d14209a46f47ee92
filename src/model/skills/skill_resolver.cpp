/*
 * Turns a skill id into its final number by choosing how the grants of the sources combine. The
 * public methods differ only in the provider they build for the one call, and Combine does the
 * rest. Each provider borrows the resolver's own sources and is gone when the call returns.
 */
#include "model/skills/skill_resolver.h"

#include "config/constants/constant_config.h"
#include "config/i_config_manager.h"
#include "config/staff/skill_configs.h"
#include "model/effects/effect_container.h"
#include "model/player/location_entity.h"
#include "model/rooms/room_container.h"
#include "model/staff/staff_container.h"

namespace wardwell {

// The containers are held by reference and must outlive the resolver, but the skill ids are copied
// once, here.
SkillResolverBase::SkillResolverBase(const EffectContainer& effects, const LocationEntity& location,
                                     const RoomContainer& rooms, const StaffContainer& staff,
                                     const IConfigManager& configManager)
    : _sources{effects, location, rooms, staff}, _configManager(configManager) {
    const auto& constant = configManager.Constant();
    _additiveMultiplicationSkills.emplace_back(constant.SpawnPhaseSkillId, constant.SpawnPhaseMultiplierSkillId);
    _additiveMultiplicationSkills.emplace_back(constant.CarSpawnFrequencySkillId,
                                               constant.CarSpawnFrequencyMultiplierSkillId);
}

BigInteger SkillResolverBase::Combine(std::string_view skillId, const IRawSkillProvider& provider) const {
    // Answered before the table lookup, so a caller without a skill needs no check of its own.
    if (skillId.empty()) return 0;
    for (const auto& [baseId, multiplierId] : _additiveMultiplicationSkills) {
        if (baseId != skillId) continue;
        const auto base = provider.GetRawSumSkill(skillId);
        // Both parts are sums, so percentages add up instead of compounding: a base of 30 with
        // grants of 20 and 30 gives 30 + 30 * 50 / 100 = 45. A skill paired this way never reaches
        // the table's Multiplier flag.
        return base + base * provider.GetRawSumSkill(multiplierId) / 100;
    }
    return _configManager.SkillTable().At(skillId).Multiplier ? provider.GetRawMultiplierSkill(skillId)
                                                              : provider.GetRawSumSkill(skillId);
}

BigInteger SkillResolver::GetSkill(std::string_view skillId) const {
    return Combine(skillId, GlobalRawSkillProvider(Sources()));
}

BigInteger SkillResolver::GetSkillForRoom(std::string_view skillId, const RoomTypeConfig* roomType) const {
    return Combine(skillId, RoomRawSkillProvider(Sources(), roomType));
}

BigInteger SkillResolverForEarnCalculation::GetSkill(std::string_view skillId) const {
    // Without a room type, effects still answer for earnings, and staff skills bound to their own
    // cabinet count as 0.
    return GetSkillForRoom(skillId, nullptr);
}

BigInteger SkillResolverForEarnCalculation::GetSkillForRoom(std::string_view skillId,
                                                            const RoomTypeConfig* roomType) const {
    return Combine(skillId, SkillForEarnCalculationProvider(Sources(), roomType));
}

} // namespace wardwell
