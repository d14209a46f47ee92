/*
 * Lays out a tree of rectangles in steps that each build on the one before. Gather collects the
 * widgets and children that take part, PlaceIn passes sizes and places down the tree, and Project
 * turns them into pens with transform, clip and alpha. Paint and Pick only read those results, so
 * they show the state of the last layout. Measuring runs the other way: the Outer and Natural
 * methods ask widgets and children how large their content is. A negative room or offer stands for
 * a length that is not known yet.
 */
#include "engine/canvas/rect.h"

#include <ranges>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_fields.h"
#include "engine/pointer/pointer_targets.h"
#include "engine/scene/scene.h"

namespace wardwell {
namespace {

/// The units that a fixed length or a share stands for.
std::optional<float> Definite(const Length& length, float offered) {
    if (length.Kind == Length::Rule::Fixed) return length.Value;
    if (length.Kind == Length::Rule::Share && offered >= 0) return length.Value * offered;
    return std::nullopt;
}

} // namespace

Rect& Widget::GetRect() const {
    return Rect::Of(Object());
}

// Compares the exact type, so a component of a derived type does not count. An object without a
// rectangle gets one here.
Rect& Rect::Of(SceneObject& object) {
    for (const auto& component : object.Components())
        if (const Component& each = *component; typeid(each) == typeid(Rect)) return static_cast<Rect&>(*component);
    return object.Add<Rect>();
}

void Rect::Read(FieldReader& read) {
    read("size", Wanted)("width", Wanted.Width)("height", Wanted.Height)("min", Minimum)("max", Maximum);
    read("margin", Margin)("padding", Padding)("alpha", Alpha);
    read("clip", Clips)("float", Floats)("bleed", Bleeds)("touch", Touchable);
    ReadAlignment(read, "anchor", Anchor);
    ReadAlignment(read, "pivot", Pivot);
}

Vec2 Rect::Size() {
    LayOutNow();
    return _area.Size();
}

Area Rect::ScreenArea() {
    LayOutNow();
    return _pen.ToScreen * _area;
}

Area Rect::AreaIn(Rect& other) {
    LayOutNow();
    other.LayOutNow();
    return other._pen.ToScreen.Inverse() * _pen.ToScreen * _area;
}

void Rect::LayOutNow() {
    if (Canvas* canvas = Canvas::Holding(Object())) canvas->LayOut();
}

// The lists hold plain pointers, which last until the next Gather replaces them. If several
// enabled widgets arrange children, the last one does it.
void Rect::Gather(const Insets& unsafe) {
    _bleed = Bleeds ? unsafe : Insets{};
    _widgets.clear();
    _arranger = nullptr;
    for (const auto& component : Object().Components()) {
        auto* widget =
            component.get() != this && component->Enabled() ? dynamic_cast<Widget*>(component.get()) : nullptr;
        if (!widget) continue;
        _widgets.push_back(widget);
        if (widget->Arranges()) _arranger = widget;
    }
    _children.clear();
    _flow.clear();
    for (const auto& object : Object().Children()) {
        if (!object->ActiveSelf() || object->GetLayer() == Layer::UiPreview) continue;
        Rect& child = Of(*object);
        child.Gather(unsafe);
        _children.push_back(&child);
        // A floating child is still placed, projected and painted, but layouts and natural sizes
        // pass over it.
        if (!child.Floats) _flow.push_back(&child);
    }
}

// The minimum is applied last and wins: with a maximum of 80 and a minimum of 100 the result is
// 100. Without a minimum the result is still at least 0.
float Rect::Limited(int axis, float length, float offered) const {
    length = std::min(length, Definite(Maximum[axis], offered).value_or(length));
    return std::max(length, Definite(Minimum[axis], offered).value_or(0));
}

// `room` is the place to fill and `offered` is what shares refer to; `width` matters only for a
// natural height. A definite length comes first, then the room, then the content.
float Rect::Resolve(int axis, float room, float offered, float width) {
    if (const auto definite = Definite(Wanted[axis], offered)) return Limited(axis, *definite, offered);
    if (room >= 0 && Wanted[axis].Kind != Length::Rule::Fit) return Limited(axis, room, offered);
    // A share of an unknown length counts as 0, not as its content.
    if (Wanted[axis].Kind == Length::Rule::Share) return Limited(axis, 0, offered);
    return Limited(axis, axis == 0 ? NaturalWidth() : NaturalHeight(width), offered);
}

float Rect::NaturalWidth() {
    float width = 0;
    for (Widget* widget : _widgets) width = std::max(width, widget->NaturalWidth(*this));
    // An arranging widget has already counted the children in its own answer.
    if (!_arranger)
        for (Rect* child : _flow) width = std::max(width, child->OuterWidth());
    return width + Padding.Total().x;
}

float Rect::NaturalHeight(float width) {
    width = std::max(width - Padding.Total().x, 0.f);
    float height = 0;
    for (Widget* widget : _widgets) height = std::max(height, widget->NaturalHeight(*this, width));
    if (!_arranger)
        for (Rect* child : _flow) height = std::max(height, child->OuterHeight(width, {width, -1}));
    return height + Padding.Total().y;
}

float Rect::OuterWidth(float offered) {
    return Resolve(0, -1, offered, 0) + Margin.Total().x;
}

float Rect::OuterHeight(float slotWidth, Vec2 offered) {
    // The width is settled as it will be in the slot, because the height of the content may depend
    // on it.
    const float width = Resolve(0, std::max(slotWidth - Margin.Total().x, 0.f), offered.x, 0);
    return Resolve(1, -1, offered.y, width) + Margin.Total().y;
}

// Resolves the width before the height, then places the children within the result. Margins apply
// after the slot has grown by the bleed.
void Rect::PlaceIn(const Area& slot, Vec2 offered) {
    const Area room = slot.Outside(_bleed).Inside(Margin);
    Vec2 size = glm::max(room.Size(), 0.f);
    size.x = Resolve(0, size.x, offered.x, 0);
    size.y = Resolve(1, size.y, offered.y, size.x);
    // Local coordinates have the pivot at 0: a size of 200 by 100 with a centred pivot spans -100
    // to 100 and -50 to 50. Rotation and scale therefore turn about the pivot.
    _area = {-Pivot * size, (1.f - Pivot) * size};
    _originInParent = room.Place(size, Anchor).Min + Pivot * size;

    Area inside = Inside();
    // Padding larger than the rectangle leaves an empty inside, not a negative one.
    inside.Max = glm::max(inside.Min, inside.Max);
    if (_arranger) _arranger->Arrange(*this, inside);
    for (Rect* child : _children) {
        // Floating children get the whole area and ignore the padding.
        if (child->Floats)
            child->PlaceIn(_area, size);
        else if (!_arranger)
            child->PlaceIn(inside, inside.Size());
    }
}

// With `transformed` set, the object's own rotation, scale and position are left out of the pen;
// children always add theirs.
void Rect::Project(const Pen& outer, bool transformed) {
    Flourish flourish;
    for (const Widget* widget : _widgets) widget->Adjust(*this, flourish);

    Affine local;
    if (!transformed) {
        const SceneObject& object = Object();
        if (object.LocalRotation() != NoRotation) {
            local.X = object.LocalRotation() * Vec3(1, 0, 0);
            local.Y = object.LocalRotation() * Vec3(0, 1, 0);
        }
        local.X *= object.LocalScale().x;
        local.Y *= object.LocalScale().y;
        local.Origin = object.LocalPosition();
    }
    // Whole pixels keep what scrolls or slides from shimmering.
    local.Origin += flourish.Offset;
    // Rounds only the object's own shift, before its place in the parent is added. At a rest scale
    // of 2, a shift of 10.3 becomes 21 / 2 = 10.5.
    if (outer.AtRest()) local.Origin = glm::round(local.Origin * outer.RestScale) / outer.RestScale;
    local.Origin += _originInParent;
    if (flourish.Scale != 1 || flourish.Turn != 0) {
        const Vec2 axis =
            Vec2(std::cos(glm::radians(flourish.Turn)), std::sin(glm::radians(flourish.Turn))) * flourish.Scale;
        // Multiplied on the right, the flourish acts first and so scales and turns about the
        // pivot.
        local = local * Affine{axis, {-axis.y, axis.x}};
    }

    _pen = {outer.ToScreen * local, outer.Clip, outer.Alpha * Alpha * flourish.Alpha, outer.Muted || flourish.Muted,
            outer.RestScale};
    Pen inner = _pen;
    // Only the children are clipped to this rectangle; its own widgets keep the outer clip, so
    // their shadows can reach out.
    inner.Clip = ClipForChildren();
    for (Rect* child : _children) child->Project(inner, false);
}

Area Rect::ClipForChildren() const {
    return Clips ? _pen.Clip.Overlap(_pen.ToScreen * _pen.Snap(_area)) : _pen.Clip;
}

void Rect::Paint(Painter& painter) const {
    // Shadows and outlines reach a little beyond the rectangle.
    constexpr float overhang = 80;
    // Ends the whole branch, since children inherit the alpha, clip and scale. The overlap test
    // below skips only this rectangle's widgets, because children may lie outside it.
    if (_pen.Alpha <= 0 || _pen.Clip.Empty() || _pen.ToScreen.Scale() < 1e-4f) return;
    if (!(_pen.ToScreen * _area.Grown(overhang)).Overlap(_pen.Clip).Empty())
        for (Widget* widget : _widgets) Object().GetScene().Guard([&] { widget->Paint(painter, *this); });
    for (const Rect* child : _children) child->Paint(painter);
}

SceneObject* Rect::Pick(Vec2 screenPoint, float smallestTarget, bool panelsStop) const {
    if (!Touchable || !_pen.Clip.Contains(screenPoint) || _pen.ToScreen.Determinant() == 0) return nullptr;
    // Later children are painted on top, so they are asked first. They are also asked before this
    // area is tested, so a child that sticks out can still be hit.
    for (const Rect* child : _children | std::views::reverse)
        if (SceneObject* hit = child->Pick(screenPoint, smallestTarget, panelsStop)) return hit;

    const Vec2 point = ToLocal(screenPoint);
    // A small target is enlarged about its centre: with a smallest target of 44, one of 20 by 20
    // catches presses up to 22 units away on each axis.
    if (!Area::Around(_area.Center(), glm::max(_area.Size(), smallestTarget)).Contains(point)) return nullptr;
    if (HasListening<IPressHandler>(Object())) return &Object();
    const auto stops = [](const Widget* widget) { return widget->StopsPointer(); };
    // Drag handlers and panels catch the pointer only within the true area, without the
    // enlargement. A null answer lets the search go on beneath.
    const bool solid = HasListening<IDragHandler>(Object()) || (panelsStop && std::ranges::any_of(_widgets, stops));
    return solid && _area.Contains(point) ? &Object() : nullptr;
}

} // namespace wardwell
