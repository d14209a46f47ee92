#pragma once

#include <vector>

#include "base/random.h"
#include "engine/particles/particle_style.h"
#include "engine/world/drawable.h"

namespace wardwell {

class ModelAsset;
class ModelLibrary;

/// Chance for looks alone, kept apart so that no effect ever changes what happens in the game.
struct ParticleRandom {
    SeededRandom Source{1};
};

/// A particle as it looks now, in the space of its object.
struct ParticleLook {
    Vec3 Position;
    float Size;
    /// In degrees.
    float Angle;
    Color Paint;
};

/// Sends out small shapes or models, which move with its object. Its controls also reach all the particles below it.
class Particles : public Drawable {
public:
    Particles(World& world, ModelLibrary& models, ParticleRandom& random, ParticleStyle defaults = {})
        : Drawable(world), _models(models), _random(random.Source), _style(std::move(defaults)) {}

    void Read(FieldReader& read) override;

    /// Begins to emit, unless it is emitting already.
    void Play();
    /// Stops emitting, and lets the particles live out their time.
    void Stop();
    /// Stops emitting, and removes the particles.
    void Clear();
    /// Whether any particle lives or is still to come.
    bool IsAlive() const;

    /// Of this component alone.
    std::size_t Count() const { return _particles.size(); }
    ParticleLook LookOf(std::size_t index) const;
    const ParticleStyle& Style() const { return _style; }

    void Draw(DrawList& list) override;

private:
    struct Particle {
        Vec3 Position;
        Vec3 Velocity;
        float Life;
        float Size;
        float Spin;
        float Angle;
        Color Paint;
        float Age = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    template <class Visit>
    void ForEachInTree(const Visit& visit) const;
    void Begin();
    void Emit(float seconds);
    void Spawn(int count);
    Vec3 RandomDirection();
    void DrawFlat(DrawList& list, const ParticleLook& look) const;

    ModelLibrary& _models;
    IRandom& _random;
    ParticleStyle _style;
    const ModelAsset* _model = nullptr;
    bool _playsAtOnce = false;

    bool _emitting = false;
    /// Seconds into the current round; below 0 during the delay.
    float _clock = 0;
    bool _burstDue = false;
    /// The fraction of a particle that the rate has earned so far.
    float _owed = 0;
    std::vector<Particle> _particles;
};

} // namespace wardwell
