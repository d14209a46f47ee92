#pragma once

#include "engine/painting/pen.h"
#include "engine/scene/component.h"

namespace wardwell {

class Painter;
class Rect;

/// A passing change to how an element and its descendants look. It leaves the layout and the object's transform alone.
struct Flourish {
    Vec2 Offset{0};
    float Scale = 1;
    /// Degrees, anticlockwise.
    float Turn = 0;
    float Alpha = 1;
    bool Muted = false;
};

/// A component that has a say in the size, arrangement or look of its object on a canvas. The canvas asks it anew on
/// every frame, so its public fields may be changed at any time.
class Widget : public Component {
public:
    /// The rectangle of its object, which is added if there is none.
    Rect& GetRect() const;

protected:
    friend class Rect;

    /// The size of its content, without the rectangle's padding.
    virtual float NaturalWidth(Rect&) { return 0; }
    virtual float NaturalHeight(Rect&, float /*innerWidth*/) { return 0; }
    /// Whether it measures and places the children. Otherwise they all lie over each other.
    virtual bool Arranges() const { return false; }
    /// Places each of the rectangle's `Flow`.
    virtual void Arrange(Rect&, const Area& /*inside*/) {}
    virtual void Adjust(const Rect&, Flourish&) const {}
    virtual void Paint(Painter&, const Rect&) {}
    /// Whether it keeps a pointer from what lies beneath it.
    virtual bool StopsPointer() const { return false; }
};

} // namespace wardwell
