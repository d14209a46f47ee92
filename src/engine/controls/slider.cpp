/*
 * Keeps a value within its range and shows it by an optional fill and knob. Template, code, taps
 * and drags all go through SetValue; Update then brings the shown share up to the real one,
 * gradually for a switch and in one step for progress.
 */
#include "engine/controls/slider.h"

#include "engine/canvas/graphic.h"
#include "engine/canvas/rect.h"
#include "engine/templates/template_fields.h"

namespace wardwell {

void ReadValue(const Json& json, Slider::Kind& value, ReadContext&) {
    ReadName(json, value, {"progress", "switch"});
}

void Slider::Read(FieldReader& read) {
    read("kind", Mode)("min", _min)("max", _max)("value", _value)("fill", _fill)("knob", _knob);
    SetValue(_value);
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    SetValue(_value);
}

void Slider::SetValue(float value) {
    // NaN fails the comparison and so becomes the minimum. A maximum below the minimum also yields
    // the minimum.
    value = value > _min ? std::min(value, std::max(_min, _max)) : _min;
    // Stored before Changed is raised, so a listener that reads Value gets the new one.
    const bool changed = std::exchange(_value, value) != value;
    if (Mode == Kind::Progress && _fill) _fill->SetFillAmount(Share());
    if (changed) Changed.Invoke(value);
}

void Slider::OnPointerClick(const Pointer&) {
    SetValue(Share() > .5f ? _min : _max);
}

void Slider::OnDrag(const Pointer& pointer) {
    // Measured from where the press began, so dragging back past that point flips the switch
    // again.
    SetValue(pointer.Position.x > pointer.PressPosition.x ? _max : _min);
}

void Slider::Update() {
    constexpr float flipSeconds = .12f;
    // At 60 frames a second a step is about .14, so a full flip takes eight frames.
    const float step = Mode == Kind::Switch ? Time().UnscaledDelta / flipSeconds : 1;
    Show(std::clamp(Share(), _shown - step, _shown + step));
}

void Slider::Show(float share) {
    _shown = share;
    if (_knob) Rect::Of(*_knob).Anchor.x = share;
    if (!_fill) return;
    if (Mode == Kind::Switch)
        _fill->GetRect().Alpha = share;
    else
        _fill->SetFillAmount(share);
}

} // namespace wardwell
