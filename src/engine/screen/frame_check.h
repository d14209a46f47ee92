#pragma once

#include <cstdint>

#include "engine/graphics/bitmap.h"
#include "engine/painting/area.h"

namespace wardwell {

struct Overlay;
class WorldRenderer;

/// How far a kept picture is from the one drawn plainly.
///
/// Where the context cannot copy samples, the steady picture is put back with one colour and one depth for each
/// pixel. Where a call is drawn over a pixel whose samples held more than one surface, it meets all of them at that
/// depth, so the smoothing there may differ: that pixel lies on an edge of the plain picture, near one that differs
/// clearly from it. A figure that passes just behind a steady edge, nearer than the depths that one pixel spans, may
/// also show through it along a line a few pixels long, or the edge's background may show where the figure should
/// be; on a larger screen the same line is longer. Any more is a wrong picture.
struct PictureDifference {
    /// Pixels that differ by more than a tenth of the light in a channel.
    int Clearly = 0;
    /// Of those, the ones that lie on no edge of the plain picture.
    int OffEdges = 0;
    /// The most that may lie on no edge of a screen of 540 by 960 pixels, or of a smaller one.
    static constexpr int MostOffEdges = 12;
    /// The most for the pictures compared: as many more as their lines are longer than on that screen.
    int Bound = MostOffEdges;

    bool IsWithinBound() const { return OffEdges <= Bound; }
};

/// Two pictures of a size, but for what lies within `hidden`, in pixels from the bottom left.
PictureDifference Compare(const Bitmap& kept, const Bitmap& plain, const Area& hidden = {});

/// A developer's check that each picture on the screen is the one that a plain drawing of the frame makes, which logs
/// every frame that differs beyond the bound, and how much.
class FrameCheck {
public:
    explicit FrameCheck(WorldRenderer& renderer);
    FrameCheck(const FrameCheck&) = delete;
    FrameCheck& operator=(const FrameCheck&) = delete;
    /// Sums up, as it also does every few hundred frames.
    ~FrameCheck();

    /// After the frame is drawn on the screen of that size, which it leaves bound.
    void Check(glm::ivec2 screenSize, const Overlay& overlay);

private:
    void LogSummary() const;

    WorldRenderer& _renderer;
    std::int64_t _frame = 0, _wrong = 0;
    int _mostClearly = 0, _mostOffEdges = 0;
};

} // namespace wardwell
