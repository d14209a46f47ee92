#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "model/clock/tickable.h"
#include "model/save/encodable.h"

namespace wardwell {

class IClock;
class IConfigManager;
class IEffectEntityDecoder;
class IProcessor;
class ISkillResolver;
class TimerContainer;
struct EffectBehaviourTimerConfig;
struct EffectConfig;

/// A modifier of the player that grants skills for as long as it lives.
class IEffectEntity : public ITickable, public IEncodable {
public:
    virtual const EffectConfig& Config() const = 0;
    /// Negative for an effect without a set end.
    virtual std::int64_t ExpiredAt() const = 0;
    virtual void Prolong(std::int64_t ticks) = 0;
    virtual void FinalizeNextTick() = 0;

    bool IsExpired(std::int64_t now) const { return ExpiredAt() >= 0 && now >= ExpiredAt(); }
};

using EffectPtr = std::shared_ptr<IEffectEntity>;

/// An effect that ends as its config's behaviour says: after a duration, with a timer, or never.
class EffectEntity final : public IEffectEntity {
public:
    /// Makes effects.
    class IFactory {
    public:
        virtual ~IFactory() = default;
        virtual EffectPtr Create(const EffectConfig& config) const = 0;
        virtual EffectPtr CreateFromDecoder(const IEffectEntityDecoder& decoder) const = 0;
    };

    static constexpr std::int64_t NoExpiry = -1;

    EffectEntity(const EffectConfig& config, std::int64_t expiredAt, const IClock& clock, IProcessor& processor,
                 const TimerContainer& timers)
        : _config(config), _expiredAt(expiredAt), _clock(clock), _processor(processor), _timers(timers) {}

    const EffectConfig& Config() const override { return _config; }
    std::int64_t ExpiredAt() const override { return _expiredAt; }
    void Prolong(std::int64_t ticks) override;
    void FinalizeNextTick() override;
    void Tick() override;
    std::int64_t NextTickAt() const override { return _nextTickAt; }
    void Encode(IEncoder& encoder) const override;

private:
    /// Whether the timer still reads the end whose bonus failed.
    bool IsSpent(const EffectBehaviourTimerConfig& timer) const;

    const EffectConfig& _config;
    std::int64_t _expiredAt;
    std::int64_t _nextTickAt = NeverTick;
    /// The end of the timer whose bonus failed. That bonus did not set the timer again, so the effect waits until
    /// someone does, instead of running it at every step and holding the clock.
    std::optional<std::int64_t> _spentTimerEnd;
    const IClock& _clock;
    IProcessor& _processor;
    const TimerContainer& _timers;
};

/// Gives a new effect its lifetime, and a loaded one the end that it was saved with.
class EffectFactory final : public EffectEntity::IFactory {
public:
    EffectFactory(const IClock& clock, const IConfigManager& configManager, IProcessor& processor,
                  const TimerContainer& timers, const ISkillResolver& skillResolver)
        : _clock(clock),
          _configManager(configManager),
          _processor(processor),
          _timers(timers),
          _skillResolver(skillResolver) {}

    EffectPtr Create(const EffectConfig& config) const override;
    EffectPtr CreateFromDecoder(const IEffectEntityDecoder& decoder) const override;

private:
    std::int64_t ExpiryOf(const EffectConfig& config) const;

    const IClock& _clock;
    const IConfigManager& _configManager;
    IProcessor& _processor;
    const TimerContainer& _timers;
    const ISkillResolver& _skillResolver;
};

} // namespace wardwell
