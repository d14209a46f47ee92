#pragma once

#include <functional>

#include "engine/scene/routine.h"

namespace wardwell {

class Component;

enum class Easing {
    Linear,
    /// Starts fast and settles.
    Out,
    InOut,
    /// Overshoots a little before it settles.
    OutBack,
};

/// How far a movement has come after that share of its time, which is limited to 0..1. Exact at both ends.
float Eased(Easing easing, float time);

/// A number that moves over scaled time: `Tween{.From = x, .To = 0, .Duration = .3f, .Apply = ...}.Play(*this)`.
struct Tween {
    float From = 0, To = 1;
    /// Seconds.
    float Duration = .3f;
    Easing Curve = Easing::Out;
    /// Called at once with `From`, then on every frame, last with exactly `To`.
    std::function<void(float)> Apply;
    /// Not called when the tween is stopped.
    std::function<void()> Done;

    /// Runs as a routine of the owner, and so stops when its object is deactivated or destroyed.
    RoutineHandle Play(Component& owner) const;
};

} // namespace wardwell
