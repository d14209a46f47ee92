#pragma once

#include <cstdint>
#include <span>

#include "engine/scene/handle.h"

namespace wardwell {

class Animator;
class IClock;

/// Runs animators by the game clock in place of the engine's, so that they pause and hurry with the game.
class ClockedAnimation {
public:
    explicit ClockedAnimation(const IClock& clock) : _clock(clock) {}

    /// Takes the animators away from the engine, and counts time from now.
    void Begin(std::span<const Handle<Animator>> animators);
    /// Advances those that are in the scene by the game time since the last call.
    void Step(std::span<const Handle<Animator>> animators);

private:
    const IClock& _clock;
    std::int64_t _lastTime = 0;
};

} // namespace wardwell
