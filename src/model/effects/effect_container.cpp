/*
 * Keeps the player's active effects, drives their timed work and adds up the skills they grant.
 * FinalizeNextTick lets each effect refresh its own time and then stores the earliest event; Tick
 * later runs the due effects and drops the expired ones. Adding, prolonging and removing post a
 * NotificationChanged, while loading stays silent. The skill getters walk the list anew on each
 * call, so a change to it shows at once.
 */
#include "model/effects/effect_container.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "config/scripts/effect_configs.h"
#include "model/clock/clock.h"
#include "model/notifications/notifications.h"
#include "model/save/decoders/player_decoders.h"
#include "model/save/encoder.h"
#include "model/skills/skill_values.h"

namespace wardwell {

namespace {

using EffectSkills = std::vector<SkillValueConfig> EffectConfig::*;

// Walks the whole list, so two effects of one config both count.
BigInteger SumOver(const std::vector<EffectPtr>& effects, EffectSkills skills, std::string_view skillId) {
    BigInteger sum;
    for (const auto& effect : effects) sum += FirstSkillValue(effect->Config().*skills, skillId);
    return sum;
}

BigInteger ProductOver(const std::vector<EffectPtr>& effects, EffectSkills skills, std::string_view skillId) {
    PercentProduct product;
    for (const auto& effect : effects) product.Multiply(FirstSkillValue(effect->Config().*skills, skillId));
    return product.Percent();
}

} // namespace

EffectPtr EffectContainer::Find(std::string_view effectId) const {
    for (const auto& effect : _effects)
        if (effect->Config().Key == effectId) return effect;
    return nullptr;
}

void EffectContainer::AddEffect(EffectPtr effect) {
    _effects.push_back(std::move(effect));
    _notifications.Post<NotificationChanged>(*this);
}

void EffectContainer::ProlongEffect(const EffectPtr& effect, std::int64_t ticks) {
    if (!Contains(effect)) throw Error("Effect not found " + (effect ? effect->Config().Key : "null"));
    effect->Prolong(ticks);
    _notifications.Post<NotificationChanged>(*this);
}

void EffectContainer::RemoveEffect(std::string_view effectId) {
    const auto removed = std::erase_if(_effects, [&](const auto& effect) { return effect->Config().Key == effectId; });
    // One notification goes out per removed effect: three matches post three, no match posts none.
    for (std::size_t i = 0; i < removed; ++i) _notifications.Post<NotificationChanged>(*this);
}

bool EffectContainer::Contains(const EffectPtr& effect) const {
    return std::ranges::find(_effects, effect) != _effects.end();
}

void EffectContainer::Tick() {
    const auto now = _clock.NowTicks();
    // A timer's bonus may add or remove effects, its own among them, so walk a snapshot.
    const auto snapshot = _effects;
    for (const auto& effect : std::views::reverse(snapshot)) {
        // An effect handled earlier in this walk may have removed this one; Contains keeps a
        // removed effect from running its bonus.
        if (now >= effect->NextTickAt() && !effect->IsExpired(now) && Contains(effect)) effect->Tick();
        // Checked after the effect's own Tick, since a timer effect may end itself there by
        // setting its end to now. The notification is posted only if the effect was still in the
        // list.
        if (effect->IsExpired(now) && std::erase(_effects, effect) > 0) _notifications.Post<NotificationChanged>(*this);
    }
}

void EffectContainer::FinalizeNextTick() {
    auto nextTickAt = NeverTick;
    for (const auto& effect : _effects) {
        const auto before = effect->NextTickAt();
        effect->FinalizeNextTick();
        nextTickAt = std::min(nextTickAt, effect->NextTickAt());
        // NoExpiry is -1; without this check it would win the minimum and make the container look
        // due at once.
        if (effect->ExpiredAt() >= 0) nextTickAt = std::min(nextTickAt, effect->ExpiredAt());
        if (before >= nextTickAt) _lossTicks.Count(nextTickAt, effect->Config().Key);
    }
    // Written last, so an effect that throws over a missing timer leaves the former time in place.
    _nextTickAt = nextTickAt;
}

void EffectContainer::SetupFromDecoder(const IEffectContainerDecoder& decoder) {
    for (const auto& effect : decoder.Effects()) _effects.push_back(_factory.CreateFromDecoder(*effect));
}

void EffectContainer::Encode(IEncoder& encoder) const {
    encoder.Encode("Effects", _effects);
}

BigInteger EffectContainer::GetRawSumSkillGlobal(std::string_view skillId) const {
    return SumOver(_effects, &EffectConfig::Skills, skillId);
}

BigInteger EffectContainer::GetRawMultiplierSkillGlobal(std::string_view skillId) const {
    return ProductOver(_effects, &EffectConfig::Skills, skillId);
}

BigInteger EffectContainer::GetRawSumSkillForEarnCalculation(std::string_view skillId) const {
    return SumOver(_effects, &EffectConfig::SkillsForEarnCalculation, skillId);
}

BigInteger EffectContainer::GetRawMultiplierSkillForEarnCalculation(std::string_view skillId) const {
    return ProductOver(_effects, &EffectConfig::SkillsForEarnCalculation, skillId);
}

} // namespace wardwell
