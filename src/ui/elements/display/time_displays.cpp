/*
 * Turns durations and progress into captions, bar fills and a rotating marker. Nothing here counts
 * down by itself: a display changes when its owner calls `SetContent` again.
 */
#include "ui/elements/display/time_displays.h"

#include "app/services/formatting/time_span_shortener.h"
#include "engine/canvas/label.h"
#include "engine/canvas/panel.h"
#include "engine/templates/template_fields.h"

namespace wardwell {

void UITimer::Read(FieldReader& read) {
    read("caption", _caption);
}

void UITimer::SetContent(std::chrono::milliseconds span) {
    _caption->SetText(_shortener.Shorten(span));
}

void UIProgressTimer::Read(FieldReader& read) {
    read("caption", _caption)("progressBar", _progressBar);
}

void UIProgressTimer::SetContent(std::int64_t totalTicks, std::chrono::milliseconds remaining) {
    _caption->SetText(_shortener.Shorten(remaining));
    // With 12000 in total and 3000 remaining the bar stands at 0.75. A total of zero or less gives
    // a full bar and avoids the division.
    _progressBar->SetFillAmount(
        totalTicks > 0 ? 1 - static_cast<float>(remaining.count()) / static_cast<float>(totalTicks) : 1);
}

void UIRadialProgress::Read(FieldReader& read) {
    read("caption", _caption)("fill", _fill)("marker", _marker)("shadow", _shadow)("shadowOffset", _shadowOffset);
}

void UIRadialProgress::SetContent(std::string_view caption, float progress) {
    _caption->SetText(caption);
    _fill->SetFillAmount(progress);
    // Negative angles turn clockwise: a fill of 0.25 gives -90 degrees.
    const Quat turn = glm::angleAxis(glm::radians(-360 * _fill->FillAmount()), Vec3(0, 0, 1));
    _marker->SetLocalRotation(turn);
    // Undoes the marker's turn, which the shadow's offset would otherwise follow.
    if (_shadow) _shadow->Look.Shade.Offset = glm::inverse(turn) * Vec3(_shadowOffset, 0);
}

} // namespace wardwell
