#pragma once

#include <vector>

#include "engine/canvas/widget.h"

namespace wardwell {

/// Where children stand that do not fill their line.
enum class Packing { Start, Center, End, Spread };

/// Puts the children one after another along an axis. Across it, each follows its own size and anchor.
class LineLayout : public Widget {
public:
    float Gap = 0;
    Packing Align = Packing::Start;

    void Read(FieldReader& read) override;

protected:
    explicit LineLayout(int axis) : _axis(axis) {}

private:
    float NaturalWidth(Rect& rect) override;
    float NaturalHeight(Rect& rect, float innerWidth) override;
    bool Arranges() const override { return true; }
    void Arrange(Rect& rect, const Area& inside) override;

    /// Works out each child's length along the axis, and answers how much of `inside` is left over.
    float Distribute(Rect& rect, Vec2 inside);
    float Gaps(const Rect& rect) const;

    int _axis;
    std::vector<float> _lengths;
};

/// Children from left to right.
class Row final : public LineLayout {
public:
    Row() : LineLayout(0) {}
};

/// Children from top to bottom.
class Column final : public LineLayout {
public:
    Column() : LineLayout(1) {}
};

/// Children in equally wide cells, row by row from the top left.
class Grid final : public Widget {
public:
    /// With 0, as many cells as fit.
    int Columns = 0;
    /// With a width of 0 the columns share the whole width; with a height of 0 a row is as high as its children.
    Vec2 Cell{0};
    Vec2 Gap{0};
    Packing Align = Packing::Start;

    void Read(FieldReader& read) override;

private:
    float NaturalWidth(Rect& rect) override;
    float NaturalHeight(Rect& rect, float innerWidth) override;
    bool Arranges() const override { return true; }
    void Arrange(Rect& rect, const Area& inside) override;

    /// Calls `visit(children, cellSize)` for each row.
    template <class Visit>
    void ForEachRow(Rect& rect, float width, const Visit& visit) const;
};

} // namespace wardwell
