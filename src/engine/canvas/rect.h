#pragma once

#include <vector>

#include "engine/canvas/length.h"
#include "engine/canvas/widget.h"

namespace wardwell {

/// The rectangle that an object takes on a canvas, in reference units with y up. An object without one gets the
/// default, which fills its parent. The object's local position is an offset from the place found here, and its scale
/// and rotation apply about the pivot; the layout never changes them.
class Rect final : public Component {
public:
    Lengths Wanted, Minimum, Maximum;
    /// Where it stands in a place that is larger than itself: (0, 0) is bottom left, (1, 1) top right.
    Vec2 Anchor{.5f};
    Vec2 Pivot{.5f};
    Insets Margin, Padding;
    /// The opacity of it and all its descendants.
    float Alpha = 1;
    bool Clips = false;
    /// Stands apart from the parent's layout and padding, and adds nothing to the parent's size.
    bool Floats = false;
    /// Reaches past the safe area to the edges of the screen, as a backdrop does.
    bool Bleeds = false;
    /// When false, pointers pass through it and all its descendants.
    bool Touchable = true;

    static Rect& Of(SceneObject& object);
    void Read(FieldReader& read) override;

    // These lay out the whole canvas first, so they are right even in the frame of a change. Off a canvas, or while
    // inactive, they answer as of the last layout.
    Vec2 Size();
    /// In pixels from the bottom left of the screen.
    Area ScreenArea();
    /// The bounds of this rectangle in the coordinates of another, whose origin is its pivot.
    Area AreaIn(Rect& other);
    void LayOutNow();

    // As of the last layout, in its own coordinates.
    const Area& LocalArea() const { return _area; }
    Area Inside() const { return _area.Inside(Padding); }
    const Pen& GetPen() const { return _pen; }
    Vec2 ToLocal(Vec2 screenPoint) const { return _pen.ToScreen.Inverse() * screenPoint; }

    // For layouts.
    /// The active children that do not float.
    const std::vector<Rect*>& Flow() const { return _flow; }
    /// The room that it asks for, margins included. `offered` is the parent's inside, or negative while unknown.
    float OuterWidth(float offered = -1);
    float OuterHeight(float slotWidth, Vec2 offered = Vec2(-1));
    /// Takes its place in a slot of the parent's inside, and arranges its children.
    void PlaceIn(const Area& slot, Vec2 offered);

private:
    friend class Canvas;

    void Gather(const Insets& unsafe);
    float Limited(int axis, float length, float offered) const;
    float Resolve(int axis, float room, float offered, float width);
    float NaturalWidth();
    float NaturalHeight(float width);
    /// A canvas in the world has its object's transform in `outer` already.
    void Project(const Pen& outer, bool transformed);
    Area ClipForChildren() const;
    void Paint(Painter& painter) const;
    SceneObject* Pick(Vec2 screenPoint, float smallestTarget, bool panelsStop) const;

    // Gathered for each layout, and not to be used after the scene has changed.
    std::vector<Widget*> _widgets;
    std::vector<Rect*> _children, _flow;
    Widget* _arranger = nullptr;
    Insets _bleed;

    Area _area;
    Vec2 _originInParent{0};
    Pen _pen;
};

} // namespace wardwell
