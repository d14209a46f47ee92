/*
 * Plays a shrink under the finger and raises a click. A press or release stores just the moment
 * and the depth reached by then; Adjust derives the present scale from these on demand, so no
 * per-frame update is needed.
 */
#include "engine/controls/button.h"

#include "base/field_reader.h"
#include "engine/canvas/rect.h"
#include "engine/tweens/tween.h"

namespace wardwell {

void Button::Read(FieldReader& read) {
    read("interactable", _interactable)("give", Give);
}

void Button::OnPointerDown(const Pointer&) {
    if (_interactable) SetHeld(true);
}

// Does not ask whether the button is interactable, so one that is disabled while held still comes
// back up.
void Button::OnPointerUp(const Pointer&) {
    if (_held) SetHeld(false);
}

void Button::OnPointerClick(const Pointer&) {
    if (_interactable) Clicked.Invoke();
}

void Button::Adjust(const Rect& rect, Flourish& flourish) const {
    constexpr float largestFullGive = 300;
    const Vec2 size = rect.LocalArea().Size();
    // With a Give of .08 a 200 by 100 button shrinks by 8%, and one 600 wide by 4%, which is 24
    // units.
    flourish.Scale *= 1 - Depth() * Give * largestFullGive / std::max({size.x, size.y, largestFullGive});
    flourish.Muted |= !_interactable;
}

float Button::Depth() const {
    const auto elapsed = static_cast<float>(Time().UnscaledNow - _changedAt);
    return _held ? std::lerp(_depthAtChange, 1.f, Eased(Easing::Out, elapsed / .08f))
                 : _depthAtChange * (1 - Eased(Easing::OutBack, elapsed / .25f));
}

void Button::SetHeld(bool held) {
    // Depth is computed from the two fields set below, so it has to be read first; a release
    // halfway through a press then starts from the depth reached, without a jump.
    _depthAtChange = Depth();
    _changedAt = Time().UnscaledNow;
    _held = held;
}

} // namespace wardwell
