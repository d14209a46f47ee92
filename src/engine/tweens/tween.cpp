/*
 * Runs a tween as a coroutine that applies an eased value, waits for the next frame and adds that
 * frame's time, until the duration is used up.
 */
#include "engine/tweens/tween.h"

#include <cmath>

#include "engine/scene/component.h"

namespace wardwell {
namespace {

Routine RunTween(Tween tween, const FrameTime* time) {
    for (float elapsed = 0; elapsed < tween.Duration; elapsed += time->Delta) {
        tween.Apply(std::lerp(tween.From, tween.To, Eased(tween.Curve, elapsed / tween.Duration)));
        co_await NextFrame{};
    }
    // Frames seldom end exactly on the duration, so the end value is set here. A duration of 0
    // skips the loop and comes straight here.
    tween.Apply(tween.To);
    if (tween.Done) tween.Done();
}

} // namespace

float Eased(Easing easing, float time) {
    // Written as a negation so that NaN, from 0 / 0 for instance, also gives 0.
    if (!(time > 0)) return 0;
    if (time >= 1) return 1;
    constexpr float overshoot = 1.7f;
    const float rest = 1 - time;
    switch (easing) {
        case Easing::Linear:
            break;
        case Easing::Out:
            return 1 - rest * rest * rest;
        case Easing::InOut:
            return time * time * (3 - 2 * time);
        case Easing::OutBack:
            // Halfway, `rest` is 0.5 and the result 1 - 0.25 * (1.35 - 1.7) = 1.0875, already past
            // the end.
            return 1 - rest * rest * ((overshoot + 1) * rest - overshoot);
    }
    return time;
}

RoutineHandle Tween::Play(Component& owner) const {
    // The coroutine takes the tween by value, so a temporary one may be played.
    return owner.StartRoutine(RunTween(*this, &owner.Time()));
}

} // namespace wardwell
