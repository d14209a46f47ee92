#pragma once

#include "engine/graphics/render_target.h"
#include "engine/painting/area.h"

namespace wardwell {

/// Whether the area covers any of the rectangle's pixels.
inline bool Touches(const Area& pixels, const PixelRect& part) {
    return pixels.Max.x > float(part.Min.x) && pixels.Min.x < float(part.Max.x) && pixels.Max.y > float(part.Min.y) &&
           pixels.Min.y < float(part.Max.y);
}

} // namespace wardwell
