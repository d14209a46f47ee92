#pragma once

#include <array>
#include <cstdint>

#include "engine/scene/component.h"

namespace wardwell {

class IProfiler;
class Label;

/// Writes the frame time and the memory in use into a label, every frame.
class MemoryProfiler final : public Component {
public:
    explicit MemoryProfiler(const IProfiler& profiler) : _profiler(profiler) {}

    void Read(FieldReader& read) override;

private:
    void OnEnable() override { _frameMicroseconds = {}; }
    void Update() override;
    /// Frames that are not recorded yet count as 0.
    double GetRecorderFrameAverage() const;

    const IProfiler& _profiler;
    Handle<Label> _statsText;
    std::array<std::int64_t, 15> _frameMicroseconds{};
    std::size_t _nextSample = 0;
};

} // namespace wardwell
