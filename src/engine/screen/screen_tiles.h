#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <span>
#include <vector>

#include "engine/graphics/render_target.h"
#include "engine/painting/area.h"

namespace wardwell {

/// The tiles of a kept picture that are out of date, and rectangles that cover them.
class ScreenTiles {
public:
    /// Starts again at a size, with every tile out of date. What changes is drawn again a tile at a time: smaller
    /// tiles draw less around it, but make more parts, each put back and cleared on its own, and more to compare and
    /// to mark.
    void Reset(glm::ivec2 size, glm::ivec2 tile);
    void MarkAll();
    void MarkNone();
    /// Marks every tile that the pixels touch.
    void Mark(const Area& pixels);
    /// Marks, of the tiles that the pixels touch, those that the other, of the same size, marks.
    void Mark(const Area& pixels, const ScreenTiles& within);
    /// Whether any tile that the pixels touch is marked.
    bool Marks(const Area& pixels) const;
    /// Leaves marked only the tiles that the other, of the same size, marks too.
    void KeepOnly(const ScreenTiles& other);
    /// Marks too the tiles that the other, of the same size, marks.
    void Add(const ScreenTiles& other);
    /// Leaves unmarked the tiles that the other, of the same size, marks.
    void Drop(const ScreenTiles& other);

    /// Takes the tiles that are out of date and not wholly within `covered`, and returns rectangles that cover just
    /// them, from the top down; or, when they cover more than half of the picture, the whole of it, which one pass
    /// draws for less than many parts. What a window hides stays out of date until it shows again.
    std::span<const PixelRect> TakeParts(const Area& covered = {});
    /// The share of the picture that the last rectangles cover: 1 for the whole of it.
    float TakenShare() const;
    bool TookWhole() const { return _tookWhole; }

private:
    /// The first and last tile across and up; none when the last comes before the first.
    struct Range {
        glm::ivec2 Low, High;
    };
    Range TilesOf(const Area& pixels) const;
    const std::vector<PixelRect>& TakeShown(const Area& covered);

    glm::ivec2 _size{0};
    glm::ivec2 _tile{1};
    glm::ivec2 _count{0};
    std::vector<std::uint8_t> _due;
    std::vector<PixelRect> _taken;
    PixelRect _whole;
    bool _tookWhole = false;
    /// Which of them end at the top of the row before, and which at the top of this one.
    std::vector<std::size_t> _open, _next;
};

} // namespace wardwell
