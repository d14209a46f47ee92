#include "engine/world/crowd.h"

#include <algorithm>
#include <cmath>

namespace wardwell {
namespace {

/// In pixels: smaller than a figure's middle at any zoom that shows figures in any detail.
constexpr float CellSize = 4;
/// The share of a figure's solids that nearer ones must hide for it to be drawn coarser: what still shows of it is then
/// too little to tell two levels apart.
constexpr int MostlyHiddenPercent = 34;

} // namespace

void Crowd::Clear() {
    _figures.clear();
    _cores.clear();
}

void Crowd::Add(ICrowdMember& member, const Area& reach, const Area& solids, float depth) {
    _figures.push_back({&member, reach, solids, depth, _cores.size()});
}

Crowd::Cells Crowd::CellsOf(const Area& area, bool inside) const {
    const Vec2 low = area.Min / CellSize, high = area.Max / CellSize;
    const auto column = [&](float x, bool up) {
        return std::clamp(static_cast<int>(up ? std::ceil(x) : std::floor(x)), 0, _columns);
    };
    const auto row = [&](float y, bool up) {
        return std::clamp(static_cast<int>(up ? std::ceil(y) : std::floor(y)), 0, _rows);
    };
    return {column(low.x, inside), row(low.y, inside), column(high.x, !inside), row(high.y, !inside)};
}

std::pair<int, int> Crowd::Hidden(const Area& area) const {
    const Cells cells = CellsOf(area, false);
    int hidden = 0, all = 0;
    for (int y = cells.Y0; y < cells.Y1; ++y)
        for (int x = cells.X0; x < cells.X1; ++x, ++all) hidden += _covered[y * _columns + x];
    return {hidden, all};
}

void Crowd::Draw(DrawList& list, Vec2 screen) {
    _columns = static_cast<int>(std::ceil(screen.x / CellSize));
    _rows = static_cast<int>(std::ceil(screen.y / CellSize));
    _covered.assign(static_cast<std::size_t>(_columns) * static_cast<std::size_t>(_rows), 0);
    for (std::size_t index = 0; index + 1 < _figures.size(); ++index)
        _figures[index].CoreCount = _figures[index + 1].FirstCore - _figures[index].FirstCore;
    if (!_figures.empty()) _figures.back().CoreCount = _cores.size() - _figures.back().FirstCore;
    std::ranges::stable_sort(_figures, {}, &Figure::Depth);

    for (const Figure& figure : _figures) {
        const auto [hidden, all] = Hidden(figure.Reach);
        if (all == 0 || hidden < all) {
            const auto [hiddenSolids, solids] = Hidden(figure.Solids);
            figure.Member->DrawInCrowd(list, solids > 0 && hiddenSolids * 100 >= solids * MostlyHiddenPercent);
        }
        for (std::size_t core = figure.FirstCore; core < figure.FirstCore + figure.CoreCount; ++core) {
            const Cells cells = CellsOf(_cores[core], true);
            for (int y = cells.Y0; y < cells.Y1; ++y)
                for (int x = cells.X0; x < cells.X1; ++x) _covered[y * _columns + x] = 1;
        }
    }
    Clear();
}

} // namespace wardwell
