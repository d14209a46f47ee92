/*
 * Measures the children in a rectangle's flow and gives each a slot, either along one axis or in
 * grid cells. Measuring and arranging share the same helpers, Distribute for lines and ForEachRow
 * for grids, so that the natural size agrees with the later placement. Slack then turns leftover
 * room into a starting offset or wider gaps. Floating children are not in the flow and so take no
 * part.
 */
#include "engine/canvas/layouts.h"

#include <span>

#include "engine/canvas/canvas_fields.h"
#include "engine/canvas/rect.h"

namespace wardwell {
namespace {

/// How `count` children use the room that they leave over.
struct Slack {
    float Before = 0, Between = 0;

    // With 60 left over and three children, Center starts at 30, End starts at 60, and Spread adds
    // 30 to each of the two gaps. Negative room lets centred children stick out evenly on both
    // sides, but never pulls spread ones together.
    Slack(Packing packing, float room, std::size_t count) {
        if (packing == Packing::Center) Before = room / 2;
        if (packing == Packing::End) Before = room;
        if (packing == Packing::Spread && count > 1) Between = std::max(room, 0.f) / static_cast<float>(count - 1);
    }
};

} // namespace

void ReadValue(const Json& json, Packing& value, ReadContext&) {
    ReadName(json, value, {"start", "center", "end", "spread"});
}

void LineLayout::Read(FieldReader& read) {
    read("gap", Gap)("align", Align);
}

float LineLayout::Gaps(const Rect& rect) const {
    return rect.Flow().empty() ? 0 : Gap * static_cast<float>(rect.Flow().size() - 1);
}

float LineLayout::NaturalWidth(Rect& rect) {
    float width = _axis == 0 ? Gaps(rect) : 0;
    for (Rect* child : rect.Flow())
        width = _axis == 0 ? width + child->OuterWidth() : std::max(width, child->OuterWidth());
    return width;
}

float LineLayout::NaturalHeight(Rect& rect, float innerWidth) {
    // A height of -1 means that it is not known yet, so a child whose height is a share of it
    // counts as 0 before its limits.
    const Vec2 offered(innerWidth, -1);
    if (_axis == 1) {
        float height = Gaps(rect);
        for (Rect* child : rect.Flow()) height += child->OuterHeight(innerWidth, offered);
        return height;
    }
    // A child's height can depend on its width, as wrapped text does, so a row settles its widths
    // first.
    Distribute(rect, offered);
    float height = 0;
    for (std::size_t i = 0; i < _lengths.size(); ++i)
        height = std::max(height, rect.Flow()[i]->OuterHeight(_lengths[i], offered));
    return height;
}

// The first pass measures everyone but the fillers, the second hands out what is left or takes
// back what is missing. Leaves one entry in _lengths for each child of the flow, in the same
// order.
float LineLayout::Distribute(Rect& rect, Vec2 inside) {
    float left = inside[_axis] - Gaps(rect), yielding = 0, fillers = 0;
    _lengths.clear();
    for (Rect* child : rect.Flow()) {
        const Length::Rule rule = child->Wanted[_axis].Kind;
        const bool fills = rule == Length::Rule::Fill;
        _lengths.push_back(fills ? 0 : _axis == 0 ? child->OuterWidth(inside.x) : child->OuterHeight(inside.x, inside));
        left -= _lengths.back();
        if (fills) ++fillers;
        if (rule == Length::Rule::Auto) yielding += _lengths.back();
    }

    // In 300 units with a gap of 10, an Auto child of 200 and a fixed one of 140 are 50 too long,
    // so the Auto child yields to 150. If the Auto children are smaller than the shortage, they
    // shrink to 0 and the rest sticks out.
    const float shortage = std::clamp(-left, 0.f, std::max(yielding, 0.f));
    for (std::size_t i = 0; i < _lengths.size(); ++i) {
        const Length::Rule rule = rect.Flow()[i]->Wanted[_axis].Kind;
        if (rule == Length::Rule::Fill) _lengths[i] = std::max(left, 0.f) / fillers;
        if (rule == Length::Rule::Auto && shortage > 0) _lengths[i] *= 1 - shortage / yielding;
    }
    // Fillers use up any room that is left. Otherwise the answer is that room, or below 0 by what
    // could not be yielded.
    return fillers > 0 && left > 0 ? 0 : left + shortage;
}

void LineLayout::Arrange(Rect& rect, const Area& inside) {
    // Distribute also fills _lengths, which the loop below reads.
    const Slack slack(Align, Distribute(rect, inside.Size()), rect.Flow().size());
    float along = slack.Before;
    for (std::size_t i = 0; i < _lengths.size(); ++i) {
        Area slot = inside;
        // A column is filled from the top, and y runs up, so its distance is taken off the
        // maximum.
        slot.Min[_axis] = _axis == 0 ? inside.Min.x + along : inside.Max.y - along - _lengths[i];
        slot.Max[_axis] = slot.Min[_axis] + _lengths[i];
        // Shares refer to the whole inside, not to the slot, just as they did when Distribute
        // measured them.
        rect.Flow()[i]->PlaceIn(slot, inside.Size());
        along += _lengths[i] + Gap + slack.Between;
    }
}

void Grid::Read(FieldReader& read) {
    read("columns", Columns)("cell", Cell)("gap", Gap)("align", Align);
}

template <class Visit>
void Grid::ForEachRow(Rect& rect, float width, const Visit& visit) const {
    // A row has one gap fewer than cells, so one gap is added to the width: 320 units hold (320 +
    // 10) / (100 + 10) = 3 cells of 100 with gaps of 10. The .01 keeps a rounding error from
    // losing a column that fits exactly.
    const float fitting = Cell.x > 0 ? std::floor((width + Gap.x + .01f) / (Cell.x + Gap.x)) : 1;
    // At least one column, or the loop below would never advance.
    const float columns = Columns > 0 ? static_cast<float>(Columns) : std::max(fitting, 1.f);
    const float cellWidth = Cell.x > 0 ? Cell.x : (width + Gap.x) / columns - Gap.x;
    for (std::span rest = rect.Flow(); !rest.empty();) {
        const auto row = rest.first(std::min(rest.size(), static_cast<std::size_t>(columns)));
        Vec2 cell(cellWidth, Cell.y);
        if (Cell.y <= 0)
            for (Rect* child : row) cell.y = std::max(cell.y, child->OuterHeight(cellWidth, {cellWidth, -1}));
        visit(row, cell);
        rest = rest.subspan(row.size());
    }
}

float Grid::NaturalWidth(Rect& rect) {
    float cell = Cell.x;
    if (cell <= 0)
        for (Rect* child : rect.Flow()) cell = std::max(cell, child->OuterWidth());
    // Without a set number of columns, the natural width puts all children side by side.
    const auto columns = static_cast<float>(Columns > 0 ? Columns : rect.Flow().size());
    return std::max((cell + Gap.x) * columns - Gap.x, 0.f);
}

float Grid::NaturalHeight(Rect& rect, float innerWidth) {
    // Each row adds a gap, so starting one gap below 0 leaves only those between rows. Without
    // rows the result is 0.
    float height = -Gap.y;
    ForEachRow(rect, innerWidth, [&](auto, Vec2 cell) { height += cell.y + Gap.y; });
    return std::max(height, 0.f);
}

void Grid::Arrange(Rect& rect, const Area& inside) {
    float top = inside.Max.y;
    ForEachRow(rect, inside.Size().x, [&](auto row, Vec2 cell) {
        // Uses the row's own number of children, so a last row that is not full is packed by
        // itself.
        const Slack slack(Align, inside.Size().x + Gap.x - (cell.x + Gap.x) * static_cast<float>(row.size()),
                          row.size());
        Vec2 corner(inside.Min.x + slack.Before, top - cell.y);
        for (Rect* child : row) {
            child->PlaceIn({corner, corner + cell}, cell);
            corner.x += cell.x + Gap.x + slack.Between;
        }
        top -= cell.y + Gap.y;
    });
}

} // namespace wardwell
