#pragma once

#include <array>

#include "engine/scene/geometry.h"

namespace wardwell {

/// How far an animated thing is from its rest.
struct AnimatedPose {
    enum Channel { X, Y, Z, TurnX, TurnY, TurnZ, ScaleX, ScaleY, ScaleZ, Scale, On, ChannelCount };

    /// `On` is 1 for shown, 0 for hidden and -1 for as it was made.
    std::array<float, ChannelCount> Values{0, 0, 0, 0, 0, 0, 1, 1, 1, 1, -1};

    Vec3 Offset() const { return {Values[X], Values[Y], Values[Z]}; }
    Quat Rotation() const { return FromEuler({Values[TurnX], Values[TurnY], Values[TurnZ]}); }
    Vec3 Stretch() const { return Vec3(Values[ScaleX], Values[ScaleY], Values[ScaleZ]) * Values[Scale]; }
    bool IsShown(bool atRest) const { return Values[On] < 0 ? atRest : Values[On] >= 0.5f; }
};

} // namespace wardwell
