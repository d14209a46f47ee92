/*
 * Keeps the latest frame times in a ring of 15 and shows their mean beside two memory figures in
 * whole megabytes.
 */
#include "app/debug/memory_profiler.h"

#include <numeric>

#include "base/format.h"
#include "engine/canvas/label.h"
#include "engine/templates/template_fields.h"
#include "platform/device.h"

namespace wardwell {

void MemoryProfiler::Read(FieldReader& read) {
    read("statsText", _statsText);
}

void MemoryProfiler::Update() {
    constexpr std::int64_t Megabyte = 1 << 20;
    // The counter runs on and the remainder picks the slot, so sample 15 overwrites slot 0.
    _frameMicroseconds[_nextSample++ % _frameMicroseconds.size()] = _profiler.LastFrameTime().count();
    _statsText->SetText(Format("Frame Time: {0:F2} ms\nGC Memory: {1} MB\nSystem Memory: {2} MB\n",
                               GetRecorderFrameAverage() * .001, _profiler.ReservedMemory() / Megabyte,
                               _profiler.SystemUsedMemory() / Megabyte));
}

// Three frames of 15000 after enabling give 45000 / 15 = 3000, shown as 3.00 ms.
double MemoryProfiler::GetRecorderFrameAverage() const {
    return std::accumulate(_frameMicroseconds.begin(), _frameMicroseconds.end(), 0.) /
           static_cast<double>(_frameMicroseconds.size());
}

} // namespace wardwell
