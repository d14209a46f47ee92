#pragma once

#include <deque>
#include <memory>

#include "engine/scene/component.h"

namespace wardwell {

class ITimers;
class Label;

/// The latest values of a series.
class StatisticsFixedFloatQueue {
public:
    explicit StatisticsFixedFloatQueue(std::size_t capacity) : _capacity(capacity) {}

    void Enqueue(float value);
    /// 0 while it is empty.
    float Mean() const;

private:
    std::size_t _capacity;
    std::deque<float> _valueQueue;
};

/// The frame rate, averaged over the last few seconds.
class FpsCounter {
public:
    FpsCounter(ITimers& timers, const FrameTime& time);
    FpsCounter(const FpsCounter&) = delete;
    FpsCounter& operator=(const FpsCounter&) = delete;
    ~FpsCounter() { _sampling.Stop(); }

    int Value() const { return static_cast<int>(_fpsQueue.Mean()); }

private:
    Routine Sample(const FrameTime* time);

    StatisticsFixedFloatQueue _fpsQueue{50};
    RoutineHandle _sampling;
};

/// Shows the rate of a single frame now and then. It is off until someone activates its object.
class FPSMeter final : public Component {
public:
    static inline Handle<SceneObject> Instance;

    void Read(FieldReader& read) override;

private:
    void Awake() override;
    void Update() override;

    Handle<Label> _fpsText;
    float _hudRefreshRate = 1;
    double _timer = 0;
};

} // namespace wardwell
