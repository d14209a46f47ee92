#pragma once

#include "base/event.h"
#include "engine/canvas/widget.h"
#include "engine/pointer/pointer.h"

namespace wardwell {

/// Makes its rectangle tappable. It gives way under the finger, and turns grey while it is not interactable.
class Button : public Widget, public IPressHandler {
public:
    Event<> Clicked;
    /// The share by which it shrinks when pressed; a large one shrinks less.
    float Give = .08f;

    void Read(FieldReader& read) override;

    bool Interactable() const { return _interactable; }
    /// One that is not interactable still swallows taps.
    void SetInteractable(bool interactable) { _interactable = interactable; }

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnPointerClick(const Pointer& pointer) override;

protected:
    void Adjust(const Rect& rect, Flourish& flourish) const override;

private:
    /// From 0 at rest to 1 when fully pressed.
    float Depth() const;
    void SetHeld(bool held);

    bool _interactable = true;
    bool _held = false;
    float _depthAtChange = 0;
    double _changedAt = 0;
};

} // namespace wardwell
