#pragma once

#include "engine/scene/geometry.h"

namespace wardwell {

/// A finger on the screen, or the mouse with its button held. Pixels from the bottom left corner.
struct Pointer {
    int Finger = 0;
    Vec2 Position{0};
    Vec2 PressPosition{0};
    /// The movement in this frame; at the beginning of a drag, all movement since the press.
    Vec2 Delta{0};
};

/// A component that hears presses on its object, or on a descendant that has no such component of its own.
class IPressHandler {
public:
    virtual ~IPressHandler() = default;

    /// While false, presses pass as if the component were not there.
    virtual bool HearsPresses() const { return true; }
    virtual void OnPointerDown(const Pointer&) {}
    /// Follows every `OnPointerDown`: on release, or earlier when a drag or a pinch takes the pointer over.
    virtual void OnPointerUp(const Pointer&) {}
    /// Released over the object that was pressed, however far it went in between.
    virtual void OnPointerClick(const Pointer&) {}
};

/// A component that hears drags which begin on its object, or on a descendant that has no such component of its own.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;

    /// While false, drags pass as if the component were not there.
    virtual bool HearsDrags() const { return true; }
    /// A press that may yet become a drag.
    virtual void OnPotentialDrag(const Pointer&) {}
    virtual void OnBeginDrag(const Pointer&) {}
    virtual void OnDrag(const Pointer&) {}
    virtual void OnEndDrag(const Pointer&) {}
    /// Positive notches are away from the player. Answer false to leave the wheel to the ancestors.
    virtual bool OnWheel(float /*notches*/) { return false; }
};

} // namespace wardwell
