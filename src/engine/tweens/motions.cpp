/*
 * Works out, from the unscaled clock, how a widget's flourish is changed at this moment. Appear
 * measures from the time it was enabled and comes to rest, while Sway follows the clock itself, so
 * that those with equal periods swing in step.
 */
#include "engine/tweens/motions.h"

#include <numbers>

#include "engine/templates/template_fields.h"
#include "engine/tweens/tween.h"

namespace wardwell {

void ReadValue(const Json& json, Appear::Kind& value, ReadContext&) {
    ReadName(json, value, {"pop", "fade", "rise"});
}

void Appear::Read(FieldReader& read) {
    read("way", Way)("seconds", Duration);
}

void Appear::Adjust(const Rect&, Flourish& flourish) const {
    // A duration of 0 counts as finished. Time runs on past 1, which Eased limits.
    const float time = Duration > 0 ? static_cast<float>(Time().UnscaledNow - _began) / Duration : 1;
    // A solid thing should not stay see-through for long.
    flourish.Alpha *= Eased(Easing::Out, Way == Kind::Fade ? time : time * 2);
    if (Way == Kind::Pop) flourish.Scale *= std::lerp(.85f, 1.f, Eased(Easing::OutBack, time));
    if (Way == Kind::Rise) flourish.Offset.y -= 160 * (1 - Eased(Easing::Out, time));
}

void Sway::Read(FieldReader& read) {
    read("period", Period)("move", Move)("grow", Grow)("fade", Fade)("rock", Rock)("spin", Spin);
    // Adjust divides by the period.
    if (Period <= 0) throw JsonError("the period must be above 0");
}

void Sway::Adjust(const Rect&, Flourish& flourish) const {
    const double periods = Time().UnscaledNow / Period, angle = periods * 2 * std::numbers::pi;
    // Runs from 0 up to 1 at half a period and back to 0.
    const auto swing = static_cast<float>(1 - std::cos(angle)) / 2;
    flourish.Offset += Move * swing;
    flourish.Scale *= 1 + Grow * swing;
    flourish.Alpha *= 1 - Fade * swing;
    // The whole turns are dropped while still in double, so that the angle stays precise as a
    // float: a spin of 90 after 5 periods is 450, which becomes 90.
    flourish.Turn += static_cast<float>(Rock * std::sin(angle) - std::fmod(Spin * periods, 360));
}

} // namespace wardwell
