#pragma once

#include <vector>

#include "engine/animation/curve.h"
#include "engine/particles/particle_shape.h"
#include "engine/scene/color.h"

namespace wardwell {

class FieldReader;

/// How particles are sent out and what becomes of them, in the units of their object. Each `Vec2` is a range that a
/// particle draws its own value from.
struct ParticleStyle {
    ParticleShape Form = ParticleShape::Dot;
    std::vector<Color> Colors{Color{}};

    int Burst = 0;
    float Rate = 0;
    float Delay = 0;
    /// How long particles come at `Rate`; for a loop, the time from one burst to the next.
    float Duration = 1;
    bool Loops = false;

    /// The size of the box that they start in.
    Vec3 Area{0};
    Vec3 Direction{0, 1, 0};
    /// How many degrees they may stray from the direction.
    float Spread = 30;
    /// Keeps their motion in the XY plane, as a canvas needs.
    bool Flat = false;

    Vec2 Life{1};
    Vec2 Speed{1};
    Vec2 Size{0.25f};
    Vec2 Spin{0};
    float Gravity = 0;
    float Drag = 0;
    /// Degrees a second about the object's Y axis.
    float Orbit = 0;
    /// Size and opacity over a particle's life.
    Curve Grow{.Keys = {{0, 0}, {0.15f, 1}, {0.7f, 1}, {1, 0}}};
    Curve Fade{.Base = 1};

    void Read(FieldReader& read);
};

} // namespace wardwell
