#pragma once

#include <vector>

#include "base/json_fwd.h"
#include "engine/scene/geometry.h"

namespace wardwell {

struct ReadContext;

/// A value over a stretch of time that runs from 0 to 1: keys, with a wave, a bounce and a steady rise on top.
struct Curve {
    enum class Ease { Smooth, Linear, Step };

    /// Each is a time and a value, in order of time.
    std::vector<Vec2> Keys;
    Ease Easing = Ease::Smooth;
    float Base = 0;
    float Wave = 0;
    float Bounce = 0;
    float Rise = 0;
    float Cycles = 1;
    float Phase = 0;

    float At(float time) const;
};

/// A number, evenly spaced values, [time, value] pairs, or an object of the fields.
void ReadValue(const Json& json, Curve& curve, ReadContext& context);
void ReadValue(const Json& json, Curve::Ease& ease, ReadContext& context);

} // namespace wardwell
