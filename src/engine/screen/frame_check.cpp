/*
 * Compares the screen's picture with one drawn plainly from the same frame, pixel by pixel.
 * `Check` feeds both pictures to `Compare`, logs a warning when the result is beyond its bound,
 * and adds to the totals that `LogSummary` reports. Only differences off the plain picture's edges
 * can make a frame wrong.
 */
#include "engine/screen/frame_check.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include "base/format.h"
#include "base/log.h"
#include "engine/graphics/render_target.h"
#include "engine/world/world_renderer.h"

namespace wardwell {
namespace {

constexpr int ClearStep = 24;
/// A soft edge, as of a shadow, steps less from one pixel to the next, so an edge counts within two of them.
constexpr int EdgeReach = 2;
constexpr std::int64_t FramesBetweenSummaries = 600;
/// The screen that `PictureDifference::MostOffEdges` is for.
constexpr glm::ivec2 BoundScreen{540, 960};

// The largest difference among the first three channels; a fourth is not looked at. (10, 20, 30)
// against (12, 50, 30) gives 30.
int Step(const std::uint8_t* one, const std::uint8_t* other) {
    int most = 0;
    for (int channel = 0; channel < 3; ++channel) most = std::max(most, std::abs(one[channel] - other[channel]));
    return most;
}

} // namespace

PictureDifference Compare(const Bitmap& kept, const Bitmap& plain, const Area& hidden) {
    PictureDifference difference;
    const glm::ivec2 size = kept.Size;
    const double across = std::sqrt(double(size.x) * size.y / (double(BoundScreen.x) * BoundScreen.y));
    // The bound grows with the screen's side, not its area: 1080 by 1920 has four times the
    // pixels, so `across` is 2 and the bound 24. Smaller screens keep 12.
    difference.Bound = static_cast<int>(PictureDifference::MostOffEdges * std::max(across, 1.0));
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            // `hidden` counts from the bottom, rows from the top: in a picture 960 high, row 0 has
            // its centre at 959.5. A step of exactly `ClearStep` passes.
            if (hidden.Contains({x + 0.5f, size.y - y - 0.5f}) || Step(kept.At(x, y), plain.At(x, y)) <= ClearStep)
                continue;
            ++difference.Clearly;
            bool edge = false;
            // Edges are sought in the plain picture alone, so a flaw in the kept one cannot excuse
            // itself.
            for (int near = std::max(y - EdgeReach, 0); near <= std::min(y + EdgeReach, size.y - 1); ++near)
                for (int across = std::max(x - EdgeReach, 0); across <= std::min(x + EdgeReach, size.x - 1); ++across)
                    edge = edge || Step(plain.At(across, near), plain.At(x, y)) > ClearStep;
            difference.OffEdges += !edge;
        }
    return difference;
}

FrameCheck::FrameCheck(WorldRenderer& renderer) : _renderer(renderer) {
    Log::Info("[FRAMES]: each frame is checked against one drawn plainly");
}

FrameCheck::~FrameCheck() {
    LogSummary();
}

void FrameCheck::Check(glm::ivec2 screenSize, const Overlay& overlay) {
    // Copied before the plain drawing, as the same call reads both pictures.
    const Bitmap kept = ReadPixels(screenSize);
    _renderer.DrawPlainly(overlay);
    const PictureDifference difference = Compare(kept, ReadPixels(screenSize));
    BindScreen(screenSize);

    ++_frame;
    // Each maximum stands alone, so the two may come from different frames.
    _mostClearly = std::max(_mostClearly, difference.Clearly);
    _mostOffEdges = std::max(_mostOffEdges, difference.OffEdges);
    if (!difference.IsWithinBound()) {
        ++_wrong;
        Log::Warning(
            Format("[FRAMES]: frame {0} is not the plain picture: {1} pixels differ clearly, {2} of them "
                   "off the edges",
                   _frame, difference.Clearly, difference.OffEdges));
    }
    if (_frame % FramesBetweenSummaries == 0) LogSummary();
}

// Totals run from construction and are not reset between summaries.
void FrameCheck::LogSummary() const {
    Log::Info(
        Format("[FRAMES]: {0} frames checked, {1} beyond the bound; at most {2} pixels differ clearly, "
               "{3} off the edges",
               _frame, _wrong, _mostClearly, _mostOffEdges));
}

} // namespace wardwell
