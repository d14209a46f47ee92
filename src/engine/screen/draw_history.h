#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/sequence_changes.h"
#include "engine/scene/color.h"
#include "engine/screen/kept_tiles.h"
#include "engine/world/draw_list.h"

namespace wardwell {

/// What the screen cameras drew in the last frame, to find where the picture of this one may differ from it; and which
/// of the first camera's calls stayed as they were, to find where the picture of those alone may differ.
class DrawHistory {
public:
    /// What one screen camera draws, in the order of the cameras.
    struct View {
        const DrawList* List = nullptr;
        Color Background;
        bool ClearsDepth = false;
    };
    /// A call of this frame, and the pixels that it may touch.
    struct Drawn {
        DrawCall Call;
        Area Pixels;
        bool Translucent = false;
        /// The stamp of the triangles' array, by which it is known.
        std::uint64_t Contents = 0;
        std::uint64_t Key = 0;
        /// Drawn alike, and in the same order, in the frame before, and so kept in the picture of such calls; but for
        /// glass that something which moves may be seen through.
        bool Steady = false;
        /// Steady, and drawn again after the moving solids before it that it may touch, which it covers where their
        /// depths tie.
        bool AfterMoving = false;
        /// Steady glass that something moving may be seen through, and so drawn with the moving calls: it lies also
        /// beyond the tiles drawn again, where it is in the picture already.
        bool SeenThrough = false;
        /// For one drawn again so: around where it may touch them, the only pixels where it has to be.
        Area Meets;
        /// Where its triangles lie in the world.
        Bounds Placed;
    };
    /// The calls of a list in their order, the solid ones first.
    using DrawnCalls = std::vector<Drawn>;

    /// Marks every tile where this frame's views may draw otherwise than the last frame's, and keeps them; every tile
    /// where the steady calls of the first view may; and every tile where the first view must be drawn whole instead
    /// of over its steady picture.
    void Compare(std::span<const View> views, KeptTiles& tiles);
    /// The calls of each of this frame's views.
    const DrawnCalls& CallsOf(std::size_t view) const { return _this[view].Drawn; }
    /// Whether the steady calls of this frame are any at all.
    bool AnySteady() const { return !_steady.empty(); }

private:
    struct Frame {
        Mat4 ViewProjection{0};
        Vec2 Viewport{0};
        Color Background;
        bool ClearsDepth = false;
        DrawnCalls Drawn;
        std::vector<Area> Billboards;

        bool LooksLike(const Frame& other) const;
    };
    void Record(const View& view, Frame& frame) const;
    /// Marks what the frame draws otherwise than the one before, or in another order.
    void MarkChanges(const Frame& before, Frame& now, ScreenTiles& tiles);
    void MarkSteadyChanges(bool alike, ScreenTiles& tiles, ScreenTiles& steadyTiles);
    /// Marks, of the tiles `drawn` again, those where the first view must be drawn whole, and finds the steady calls
    /// that are drawn again after the moving ones.
    void MarkWholeTiles(const ScreenTiles& drawn, ScreenTiles& wholeTiles);
    /// Into `_reordered`, and each call's `AfterMoving`.
    void OrderSolids(std::span<Drawn> solids, std::span<const Drawn> translucent);
    void OrderTranslucent(std::span<const Drawn> translucent);
    /// Finds where a steady solid may tie with the moving solids before it, and whether it may at all.
    bool MeetsMoving(Drawn& call) const;

    std::vector<Frame> _last, _this;
    DrawnCalls _lastSteady, _steady;
    /// Where the first view's moving solids are; or, while they are walked in order, those before the one at hand.
    ScreenTiles _moving;
    /// Each of those before the one at hand.
    std::vector<const Drawn*> _movingBefore;
    /// Where steady translucent calls are: the glass, or those after the one at hand, and of those the glass.
    ScreenTiles _later, _laterGlass;
    /// Where a moving call and a steady one meet out of order.
    ScreenTiles _reordered;
    SequenceChanges _changes;
};

} // namespace wardwell
