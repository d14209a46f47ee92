/*
 * Evaluates curves and reads them from JSON. `Curve::At` turns time into one progress value and
 * adds up the base, rise, wave, bounce and keys at that point. The readers put the short forms, a
 * number or an array, into the same fields as the full object.
 */
#include "engine/animation/curve.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/json.h"
#include "engine/templates/template_fields.h"

namespace wardwell {
namespace {

float ValueOfKeys(const std::vector<Vec2>& keys, Curve::Ease ease, float time) {
    // Looks for a key strictly later than the time, so of two keys at the same time the second
    // holds from then on, and the division below never meets a gap of 0. The list must not be
    // empty.
    const auto next = std::ranges::find_if(keys, [time](const Vec2& key) { return key.x > time; });
    if (next == keys.begin()) return next->y;
    const Vec2& last = *(next - 1);
    if (next == keys.end() || ease == Curve::Ease::Step) return last.y;
    const float share = (time - last.x) / (next->x - last.x);
    return std::lerp(last.y, next->y, ease == Curve::Ease::Smooth ? glm::smoothstep(0.f, 1.f, share) : share);
}

std::vector<Vec2> ReadKeys(const Json& json, ReadContext& context) {
    std::vector<Vec2> keys;
    ReadValue(json, keys, context);
    // Bare values are spread evenly: three of them land at 0, 0.5 and 1. Index 0 is set apart
    // because a single value would divide 0 by 0.
    for (std::size_t index = 0; index < keys.size(); ++index)
        if (json[index].is_number())
            keys[index].x = index == 0 ? 0 : static_cast<float>(index) / static_cast<float>(keys.size() - 1);
    if (!std::ranges::is_sorted(keys, {}, [](const Vec2& key) { return key.x; }))
        ThrowWrongType(json, "keys in order of time");
    return keys;
}

} // namespace

float Curve::At(float time) const {
    const float progress = time * Cycles + Phase;
    const float angle = progress * std::numbers::pi_v<float>;
    float value = Base + Rise * progress;
    if (Wave != 0) value += Wave * std::sin(2 * angle);
    if (Bounce != 0) value += Bounce * std::abs(std::sin(angle));
    // Only progress above 1 wraps: 1.25 reads the keys at 0.25, while exactly 1 still gives the
    // last key instead of jumping back to the first.
    if (!Keys.empty()) value += ValueOfKeys(Keys, Easing, progress > 1 ? progress - std::floor(progress) : progress);
    return value;
}

void ReadValue(const Json& json, Curve& curve, ReadContext& context) {
    curve = {};
    if (json.is_number()) {
        ReadValue(json, curve.Base, context);
    } else if (json.is_array()) {
        curve.Keys = ReadKeys(json, context);
    } else {
        FieldReader read(json, context);
        if (const Json* keys = read.Take("keys")) curve.Keys = ReadKeys(*keys, context);
        read("ease", curve.Easing)("base", curve.Base)("wave", curve.Wave)("bounce", curve.Bounce);
        read("rise", curve.Rise)("cycles", curve.Cycles)("phase", curve.Phase).Finish();
    }
}

void ReadValue(const Json& json, Curve::Ease& ease, ReadContext&) {
    ReadName(json, ease, {"smooth", "linear", "step"});
}

} // namespace wardwell
