/*
 * Steps animators by hand with the time that the game clock has gained. Begin must come first,
 * since it sets the time that Step measures from.
 */
#include "world/views/clocked_animation.h"

#include "engine/animation/animator.h"
#include "model/clock/clock.h"

namespace wardwell {

void ClockedAnimation::Begin(std::span<const Handle<Animator>> animators) {
    for (const auto& animator : animators)
        if (animator) animator->SetEnabled(false);
    _lastTime = _clock.NowTicks();
    Step(animators);
}

void ClockedAnimation::Step(std::span<const Handle<Animator>> animators) {
    const std::int64_t now = _clock.NowTicks();
    // Clock ticks are milliseconds: going from 2000 to 2250 gives 0.25 seconds. The time is used
    // up for inactive animators too, so they do not catch up later.
    const float seconds = static_cast<float>(now - std::exchange(_lastTime, now)) / 1000;
    for (const auto& animator : animators)
        if (animator && animator->Object().ActiveInScene()) animator->Step(seconds);
}

} // namespace wardwell
