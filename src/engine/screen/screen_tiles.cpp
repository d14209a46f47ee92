#include "engine/screen/screen_tiles.h"

#include <algorithm>

namespace wardwell {
namespace {

/// Above this share of a picture, one pass over all of it costs less than many parts.
constexpr float MostDrawnInParts = 0.5f;

} // namespace

void ScreenTiles::Reset(glm::ivec2 size, glm::ivec2 tile) {
    _size = size;
    _tile = tile;
    _count = (size + (tile - 1)) / tile;
    _due.assign(static_cast<std::size_t>(_count.x * _count.y), 1);
    _whole = {{0, 0}, size};
}

void ScreenTiles::MarkAll() {
    std::ranges::fill(_due, 1);
}

void ScreenTiles::MarkNone() {
    std::ranges::fill(_due, 0);
}

void ScreenTiles::KeepOnly(const ScreenTiles& other) {
    for (std::size_t tile = 0; tile < _due.size(); ++tile) _due[tile] &= other._due[tile];
}

void ScreenTiles::Add(const ScreenTiles& other) {
    for (std::size_t tile = 0; tile < _due.size(); ++tile) _due[tile] |= other._due[tile];
}

void ScreenTiles::Drop(const ScreenTiles& other) {
    for (std::size_t tile = 0; tile < _due.size(); ++tile) _due[tile] &= !other._due[tile];
}

ScreenTiles::Range ScreenTiles::TilesOf(const Area& pixels) const {
    if (pixels.Empty()) return {{0, 0}, {-1, -1}};
    return {glm::max(glm::ivec2(glm::floor(pixels.Min / Vec2(_tile))), 0),
            glm::min(glm::ivec2(glm::floor(pixels.Max / Vec2(_tile))), _count - 1)};
}

void ScreenTiles::Mark(const Area& pixels) {
    const auto [low, high] = TilesOf(pixels);
    for (int y = low.y; y <= high.y; ++y)
        for (int x = low.x; x <= high.x; ++x) _due[y * _count.x + x] = 1;
}

void ScreenTiles::Mark(const Area& pixels, const ScreenTiles& within) {
    const auto [low, high] = TilesOf(pixels);
    for (int y = low.y; y <= high.y; ++y)
        for (int x = low.x; x <= high.x; ++x) _due[y * _count.x + x] |= within._due[y * _count.x + x];
}

bool ScreenTiles::Marks(const Area& pixels) const {
    const auto [low, high] = TilesOf(pixels);
    for (int y = low.y; y <= high.y; ++y)
        for (int x = low.x; x <= high.x; ++x)
            if (_due[y * _count.x + x]) return true;
    return false;
}

std::span<const PixelRect> ScreenTiles::TakeParts(const Area& covered) {
    TakeShown(covered);
    _tookWhole = TakenShare() > MostDrawnInParts;
    if (_tookWhole) return {&_whole, 1};
    return _taken;
}

const std::vector<PixelRect>& ScreenTiles::TakeShown(const Area& covered) {
    _tookWhole = false;
    _taken.clear();
    _open.clear();
    const auto due = [&](int x, int y) {
        const Vec2 low = Vec2(x, y) * Vec2(_tile);
        const Vec2 high = glm::min(low + Vec2(_tile), Vec2(_size));
        return _due[y * _count.x + x] && !(covered.Contains(low) && covered.Contains(high));
    };
    for (int y = 0; y < _count.y; ++y) {
        // A run of tiles in a row extends the rectangle of the row below when it spans the same columns.
        _next.clear();
        auto below = _open.begin();
        for (int x = 0; x < _count.x; ++x) {
            if (!due(x, y)) continue;
            int end = x;
            for (; end < _count.x && due(end, y); ++end) _due[y * _count.x + end] = 0;
            const PixelRect run{glm::ivec2(x, y) * _tile, glm::min(glm::ivec2(end, y + 1) * _tile, _size)};
            while (below != _open.end() && _taken[*below].Min.x < run.Min.x) ++below;
            if (below != _open.end() && _taken[*below].Min.x == run.Min.x && _taken[*below].Max.x == run.Max.x) {
                _taken[*below].Max.y = run.Max.y;
                _next.push_back(*below);
            } else {
                _next.push_back(_taken.size());
                _taken.push_back(run);
            }
            x = end;
        }
        std::swap(_open, _next);
    }
    // A rectangle above another begins higher up.
    std::ranges::reverse(_taken);
    return _taken;
}

float ScreenTiles::TakenShare() const {
    if (_tookWhole) return 1;
    float pixels = 0;
    for (const PixelRect& rect : _taken) pixels += float((rect.Max.x - rect.Min.x) * (rect.Max.y - rect.Min.y));
    return pixels / std::max(float(_size.x * _size.y), 1.f);
}

} // namespace wardwell
