#pragma once

#include "engine/painting/atlas.h"
#include "engine/painting/batch_renderer.h"
#include "engine/painting/pen.h"
#include "engine/painting/polygon.h"
#include "engine/scene/color.h"

namespace wardwell {

/// A rectangle with rounded corners.
struct RoundedShape {
    Area Extent;
    /// Of the upper and of the lower corners.
    float TopRadius = 0, BottomRadius = 0;
    Color Top, Bottom;
    /// When positive, only a band this wide along the inside of the edge is drawn.
    float Stroke = 0;
    /// The width over which the edge fades.
    float Blur = 0;
    /// A part that something opaque will cover, and that need not be drawn.
    Area Hidden;
    /// The share of a full turn that is drawn, clockwise from the top.
    float Sweep = 1;

    /// A large rectangle that the shape covers fully.
    Area Interior() const { return Extent.Grown(-.3f * std::max(TopRadius, BottomRadius) - Blur * .75f); }
};

/// How a glyph is drawn: thickened and blurred it makes outlines and shadows. Lengths are in the pen's units.
struct GlyphStroke {
    float Size = 0;
    Color Tint;
    float Grow = 0;
    float Blur = 0;
};

/// Draws shapes, pictures and glyphs with smooth edges, each over those before it. Needs a graphics context.
class Painter {
public:
    void Begin(Vec2 surfaceSize);
    /// Where what was painted may look otherwise than what the last `End` drew, in pixels. Call it once the textures
    /// that it shows are drawn.
    const std::vector<Area>& Changes() { return _batches.Changes(); }
    /// Where what was painted lies, shape by shape, in pixels.
    const std::vector<Area>& Extents() const { return _batches.Extents(); }
    /// Draws all that was painted onto the bound surface; returns the number of batches.
    std::size_t End();
    /// Draws it only within the parts.
    std::size_t End(std::span<const PixelRect> parts);
    /// The largest rectangle of the surface that what was painted so far hides fully; small ones are not counted.
    const Area& Covered() const { return _covered; }

    void Shape(const Pen& pen, const RoundedShape& shape);
    void Picture(const Pen& pen, const Area& area, const Sprite& sprite, Color tint, Fill fill);
    /// Shows a whole texture with premultiplied alpha and its bottom row first.
    void Picture(const Pen& pen, const Area& area, const Texture& texture, Color tint, Fill fill);
    void Glyph(const Pen& pen, const GlyphShape& glyph, Vec2 baseline, const GlyphStroke& stroke);

private:
    /// Everything about a polygon but its corners. Coordinates and colour follow from the position.
    struct Brush {
        Brush(const Pen& pen, const Area& extent, Color top, Color bottom);

        const Pen& Placement;
        Area Extent;
        Vec4 Top, Bottom;
        /// The coordinates at the corners of the extent.
        Area Coordinates;
        const Texture* Source = nullptr;
        BatchRenderer::Material Look;
        BatchRenderer::Pass Pass = BatchRenderer::Pass::Detailed;
        float Sweep = 1;
    };

    void ShapePart(Brush brush, const RoundedShape& shape, float radius, const Area& part);
    void Picture(const Pen& pen, const Area& area, const Atlas::Region& region, Color tint, Fill fill);
    void Paint(const Brush& brush, const Polygon& polygon);
    void Emit(const Brush& brush, Polygon polygon);

    Atlas _atlas;
    BatchRenderer _batches;
    Vec2 _surfaceSize{0};
    Area _covered;
};

} // namespace wardwell
