/*
 * Measures the frame rate in two ways: FpsCounter averages samples taken by a routine, while
 * FPSMeter writes the rate of a single frame to its label.
 */
#include "ui/devtools/frame_rate.h"

#include <numeric>

#include "app/util/timers.h"
#include "base/format.h"
#include "engine/canvas/label.h"
#include "engine/templates/template_fields.h"

namespace wardwell {

void StatisticsFixedFloatQueue::Enqueue(float value) {
    _valueQueue.push_back(value);
    if (_valueQueue.size() > _capacity) _valueQueue.pop_front();
}

float StatisticsFixedFloatQueue::Mean() const {
    if (_valueQueue.empty()) return 0;
    return std::accumulate(_valueQueue.begin(), _valueQueue.end(), 0.f) / static_cast<float>(_valueQueue.size());
}

// The routine works on this object's queue, which is declared before _sampling and so exists when
// sampling starts.
FpsCounter::FpsCounter(ITimers& timers, const FrameTime& time) : _sampling(timers.StartRoutine(Sample(&time))) {}

Routine FpsCounter::Sample(const FrameTime* time) {
    for (;;) {
        // A frame without elapsed time would divide by zero. With 50 places and a sample every
        // 0.05 seconds, the mean covers about 2.5 seconds.
        if (time->Delta > 0) _fpsQueue.Enqueue(1 / time->Delta);
        co_await Seconds{.05f};
    }
}

void FPSMeter::Read(FieldReader& read) {
    read("fpsText", _fpsText)("hudRefreshRate", _hudRefreshRate);
}

void FPSMeter::Awake() {
    Instance = Object();
    Object().SetActive(false);
}

void FPSMeter::Update() {
    if (Time().UnscaledNow <= _timer || Time().UnscaledDelta <= 0) return;
    _fpsText->SetText(Format("fps:{0:00}", static_cast<int>(1 / Time().UnscaledDelta)));
    _timer = Time().UnscaledNow + _hudRefreshRate;
}

} // namespace wardwell
