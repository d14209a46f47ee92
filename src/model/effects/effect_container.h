#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "model/clock/tick_loss_counter.h"
#include "model/effects/effect_entity.h"
#include "model/notifications/notification_sender.h"
#include "model/skills/skill_resolver_interfaces.h"

namespace wardwell {

class IEffectContainerDecoder;
class INotificationCenterSender;

/// The player's active effects. An expired one grants its skills until the next tick removes it.
class EffectContainer final : public ITickable,
                              public IEncodable,
                              public UniformSkillSource,
                              public NotificationSender {
public:
    EffectContainer(const IClock& clock, INotificationCenterSender& notifications,
                    const EffectEntity::IFactory& factory)
        : _clock(clock), _notifications(notifications), _factory(factory) {}

    /// In the order they were added. Copy the list before running anything that may change it.
    const std::vector<EffectPtr>& Effects() const { return _effects; }

    /// The first effect of that config, or null.
    EffectPtr Find(std::string_view effectId) const;

    void AddEffect(EffectPtr effect);
    void ProlongEffect(const EffectPtr& effect, std::int64_t ticks);
    /// Removes every effect of that config.
    void RemoveEffect(std::string_view effectId);

    void Tick() override;
    std::int64_t NextTickAt() const override { return _nextTickAt; }
    void FinalizeNextTick();
    void ResetLoss() { _lossTicks.Reset(); }

    void SetupFromDecoder(const IEffectContainerDecoder& decoder);
    void Encode(IEncoder& encoder) const override;

    BigInteger GetRawSumSkillGlobal(std::string_view skillId) const override;
    BigInteger GetRawMultiplierSkillGlobal(std::string_view skillId) const override;
    BigInteger GetRawSumSkillForEarnCalculation(std::string_view skillId) const override;
    BigInteger GetRawMultiplierSkillForEarnCalculation(std::string_view skillId) const override;

private:
    bool Contains(const EffectPtr& effect) const;

    const IClock& _clock;
    INotificationCenterSender& _notifications;
    const EffectEntity::IFactory& _factory;
    std::vector<EffectPtr> _effects;
    std::int64_t _nextTickAt = NeverTick;
    TickLossCounter _lossTicks;
};

} // namespace wardwell
