#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/painting/area.h"

namespace wardwell {

class DrawList;

/// A figure among many, which nearer ones may hide.
class ICrowdMember {
public:
    /// Draws itself `coarser` levels of detail below what its size on the screen asks for.
    virtual void DrawInCrowd(DrawList& list, int coarser) = 0;

protected:
    ~ICrowdMember() = default;
};

/// The figures that one camera sees, held back until all of them are known, so that the nearer ones can hide those
/// behind: a figure whose solid shapes lie mostly behind the solid middles of nearer ones is drawn a level coarser,
/// which nobody can tell, and one that lies wholly behind them, shadows and all, is not drawn at all.
class Crowd {
public:
    void Clear();
    bool IsEmpty() const { return _figures.empty(); }

    /// In pixels: `reach` holds all that the figure shows, and `solids` its solid shapes. A smaller `depth` is nearer.
    void Add(ICrowdMember& member, const Area& reach, const Area& solids, float depth);
    /// A part of the screen that the figure added last fills whole.
    void AddCore(const Area& core) { _cores.push_back(core); }
    /// Draws the figures on a screen of that size, and forgets them.
    void Draw(DrawList& list, Vec2 screen);

private:
    struct Figure {
        ICrowdMember* Member;
        Area Reach;
        Area Solids;
        float Depth;
        /// Into `_cores`.
        std::size_t FirstCore;
        std::size_t CoreCount = 0;
    };
    struct Cells {
        int X0, Y0, X1, Y1;
    };

    /// The cells that the area touches, or with `inside`, those that it covers whole.
    Cells CellsOf(const Area& area, bool inside) const;
    /// How many of the cells that the area touches are covered, and how many there are.
    std::pair<int, int> Hidden(const Area& area) const;

    std::vector<Figure> _figures;
    std::vector<Area> _cores;
    /// One flag for each cell of the screen: covered by a nearer figure.
    std::vector<std::uint8_t> _covered;
    int _columns = 0;
    int _rows = 0;
};

} // namespace wardwell
