#pragma once

#include "engine/particles/particles.h"

namespace wardwell {

class Sprite;

/// Particles on a canvas, in its units and from the middle of their object: a sprite each, or a square or a dot.
class CanvasParticles final : public Particles {
public:
    CanvasParticles(World& world, ModelLibrary& models, ParticleRandom& random);

    void Read(FieldReader& read) override;
    /// The canvas paints them, in their turn among its elements.
    void Draw(DrawList&) override {}

private:
    class Painting;

    void Awake() override;

    const Sprite* _sprite = nullptr;
};

} // namespace wardwell
