#pragma once

#include "engine/canvas/widget.h"
#include "engine/pointer/pointer.h"

namespace wardwell {

/// A window onto a larger content, which is dragged, coasts and springs back at its ends. Its own rectangle is the
/// viewport. The content's local position is the scroll offset: zero at the top left, with y growing downwards the
/// list.
class ScrollView : public Widget, public IDragHandler {
public:
    static constexpr float UnitsPerNotch = 260;

    bool Horizontal = false;
    bool Vertical = true;

    void Read(FieldReader& read) override;

    /// The object that the template names, or else the first child.
    SceneObject& Content() const;
    /// 1 at the top and 0 at the bottom; 1 when the content fits.
    float VerticalPosition();
    void SetVerticalPosition(float position);
    /// 0 at the left and 1 at the right; 0 when the content fits.
    float HorizontalPosition();
    void SetHorizontalPosition(float position);
    void StopMovement() { _velocity = {}; }

    void OnPotentialDrag(const Pointer& pointer) override;
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;
    bool OnWheel(float notches) override;

protected:
    void Update() override;

    /// How far the content has moved from its start, towards its right and its bottom.
    Vec2 Travel() const;
    void SetTravel(Vec2 travel);

private:
    float NaturalWidth(Rect& rect) override;
    float NaturalHeight(Rect& rect, float innerWidth) override;
    bool Arranges() const override { return true; }
    void Arrange(Rect& rect, const Area& inside) override;

    SceneObject* FindContent() const;
    bool Scrolls(int axis) const { return axis == 0 ? Horizontal : Vertical; }
    float ShareTravelled(int axis);
    void SetShareTravelled(int axis, float share);

    Handle<SceneObject> _content;
    /// The largest travel, as of the last layout; negative before the first.
    Vec2 _range{-1};
    Vec2 _velocity{0};
    /// Where the finger would have the content if its ends did not resist.
    Vec2 _pulledTo{0};
    Vec2 _lastTravel{0};
    bool _dragging = false;
};

} // namespace wardwell
