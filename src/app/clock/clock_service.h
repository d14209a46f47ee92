#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "app/clock/update_frame_service.h"
#include "platform/time_source.h"

namespace wardwell {

class GameEntity;

/// Why the game clock stands still. Known by its address: its owner keeps one to pause and to resume with.
struct PauseReason {
    std::string Reason;
};

/// Turns real time into game time and hands it to the model each frame.
class ClockService {
public:
    static constexpr std::int64_t MinimumMultiplierValue = 1;

    ClockService(UpdateFrameService::IFactory& hookFactory, GameEntity& game, const ITimeSource& time)
        : _hookFactory(hookFactory), _game(game), _stopwatch(time) {}

    void Start();
    void Dispose() { _hook.reset(); }

    bool IsPaused() const { return !_pauseReasons.empty(); }
    void Pause(const PauseReason& reason);
    void Resume(const PauseReason& reason);

    std::int64_t TimeMultiplier() const { return _timeMultiplier; }
    void SetMultiplier(std::int64_t multiplier);
    void ResetMultiplier() { _timeMultiplier = MinimumMultiplierValue; }

private:
    void Update();

    UpdateFrameService::IFactory& _hookFactory;
    GameEntity& _game;
    Stopwatch _stopwatch;
    std::unique_ptr<UpdateFrameService> _hook;
    std::set<const PauseReason*> _pauseReasons;
    std::int64_t _timeMultiplier = MinimumMultiplierValue;
    std::int64_t _ticksStartAt = 0;
    std::int64_t _lastReading = 0;
    std::int64_t _cumulative = 0;
};

} // namespace wardwell
