#pragma once

#include "engine/painting/area.h"

namespace wardwell {

/// How one element's own coordinates reach the screen, and what its ancestors do to its looks.
struct Pen {
    Affine ToScreen;
    /// In pixels; nothing is drawn outside it.
    Area Clip;
    float Alpha = 1;
    /// Drained of colour, as what is out of reach.
    bool Muted = false;
    /// Pixels to the unit when nothing is scaled; 0 in the world, where it changes with the zoom.
    float RestScale = 0;

    /// Whether the element stands upright at its own size, so that its edges may be put on whole pixels.
    bool AtRest() const {
        return ToScreen.X == Vec2(RestScale, 0) && ToScreen.Y == Vec2(0, RestScale) && RestScale > 0;
    }
    /// The nearest point that is a corner of a pixel, when at rest.
    Vec2 Snap(Vec2 point) const {
        return AtRest() ? (glm::floor(ToScreen * point + .51f) - ToScreen.Origin) / RestScale : point;
    }
    Area Snap(const Area& area) const {
        if (!AtRest() || area.Empty()) return area;
        const Vec2 corner = Snap(area.Min), size = area.Size();
        // Rounding each edge keeps neighbours flush, but a circle has to stay round and a hairline has to stay.
        const bool square = std::abs(size.x - size.y) < .01f;
        const Vec2 snapped = square ? Vec2(std::round(size.x * RestScale) / RestScale) : Snap(area.Max) - corner;
        return {corner, corner + glm::max(snapped, 1 / RestScale)};
    }
};

/// The part of a picture or panel that is shown.
struct Fill {
    /// Which way it grows. Radial is clockwise from the top.
    enum class Way { Right, Left, Up, Down, Radial };

    Way Direction = Way::Right;
    float Amount = 1;

    /// The part of the area that a bar covers; all of it for a radial fill.
    Area Bar(Area area) const {
        const Vec2 missing = area.Size() * (1 - Amount);
        if (Direction == Way::Right) area.Max.x -= missing.x;
        if (Direction == Way::Left) area.Min.x += missing.x;
        if (Direction == Way::Up) area.Max.y -= missing.y;
        if (Direction == Way::Down) area.Min.y += missing.y;
        return area;
    }
};

} // namespace wardwell
