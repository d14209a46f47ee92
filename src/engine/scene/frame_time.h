#pragma once

#include <cstdint>

namespace wardwell {

/// The engine's clocks in seconds, as of the start of the current frame. The scaled ones follow the time scale.
struct FrameTime {
    /// 0 before the first frame.
    std::int64_t Frame = 0;
    float Delta = 0;
    float UnscaledDelta = 0;
    double Now = 0;
    double UnscaledNow = 0;
    float Scale = 1;
};

} // namespace wardwell
