#pragma once

#include <cstdint>

#include "base/event.h"
#include "engine/scene/component.h"

namespace wardwell {

class Particles;

enum class LifecycleEndMode { ParticleSystemEnd, Timeout };

/// A particle effect that plays when it appears and destroys its object when it is over.
class BaseVFXView : public Component {
public:
    /// Raised once, just before the object is destroyed.
    Event<> OnEffectEnd;

    void Read(FieldReader& read) override;

    /// A soft stop lets the particles live out their time; a hard one ends the effect at once.
    void Stop(bool soft);

private:
    void Start() override;
    Routine StopAfterTimeout();
    Routine DespawnWhenDead();
    void Despawn();

    Handle<Particles> _particleSystem;
    LifecycleEndMode _endMode = LifecycleEndMode::ParticleSystemEnd;
    bool _softStop = false;
    float _lifeTimeoutSec = 10;
    bool _stopped = false;
};

/// A burst of money. It accepts the ranges that would scale it to an amount, but is never told one.
class MoneyVFXView final : public BaseVFXView {
public:
    void Read(FieldReader& read) override;

private:
    std::int32_t _minParticles = 0, _maxParticles = 0;
    std::int64_t _minMoney = 0, _maxMoney = 0;
};

/// Stops the effect, if there still is one, and forgets it.
void StopEffect(Handle<BaseVFXView>& effect, bool soft = false);

} // namespace wardwell
