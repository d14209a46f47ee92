#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

namespace wardwell {

class Scene;

/// Work that can wait for the time that frames leave over, done a step at a time so that no frame runs late for it.
class IdleWork {
public:
    /// Does one small part of its work, and says whether any is left.
    using Step = std::function<bool()>;

    explicit IdleWork(Scene& scene) : _scene(scene) {}

    /// Steps run in the order in which they were added.
    void Add(Step step);
    /// Runs steps, starting none at or after `until`. A step that fails is dropped.
    void Run(std::chrono::steady_clock::time_point until);
    /// Starts no further step until the next frame: for a step whose next part needs a frame to have passed.
    void WaitForNextFrame();
    bool IsDone() const { return _steps.empty(); }

private:
    Scene& _scene;
    std::deque<Step> _steps;
    /// The frame that a step waits to be over.
    std::optional<std::int64_t> _waitingIn;
};

} // namespace wardwell
