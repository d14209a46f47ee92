#pragma once

#include "engine/graphics/bitmap.h"

namespace wardwell {

/// Turns the shape in a bitmap's alpha into distances from its edge, at half the resolution and with a border of
/// `reach` pixels. Alpha is one half on the edge, and falls to 0 at `reach` pixels outside it.
Bitmap HalfSizeDistanceField(const Bitmap& shape, int reach);

} // namespace wardwell
