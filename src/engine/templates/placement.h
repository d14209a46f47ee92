#pragma once

#include "engine/scene/geometry.h"

namespace wardwell {

class FieldReader;

/// Where content files put a thing: its fields "at", "turn" and "scale".
struct Placement {
    Vec3 At{0};
    Vec3 Turn{0};
    Vec3 Scale{1};

    /// A single number for "turn" is about the Y axis.
    void Read(FieldReader& read);
    Mat4 Matrix() const { return Compose(At, FromEuler(Turn), Scale); }
};

} // namespace wardwell
