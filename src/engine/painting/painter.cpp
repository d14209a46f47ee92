#include "engine/painting/painter.h"

#include <numbers>

#include "engine/fonts/font.h"

namespace wardwell {
namespace {

// A plain interior is much cheaper to fill but costs two batches; it pays from this share of the screen.
constexpr float PlainInteriorShare = .12f;

Vec4 Premultiplied(const Pen& pen, Color color) {
    Vec3 rgb(color.R, color.G, color.B);
    if (pen.Muted) {
        // All but white is drawn towards one cool grey, so that muted buttons look alike whatever they were.
        const float light = glm::dot(rgb, Vec3(.3f, .55f, .15f));
        const float colourfulness = std::max({rgb.r, rgb.g, rgb.b}) - std::min({rgb.r, rgb.g, rgb.b});
        rgb = glm::mix(Vec3(light), Vec3(.66f, .72f, .8f), std::min(colourfulness, .55f));
    }
    return glm::clamp(Vec4(rgb, 1) * (color.A * pen.Alpha), 0.f, 1.f);
}

/// The resolution that a picture is prepared at. A press or a pulse reuses the one at rest; other scales go in steps,
/// so that zooming does not draw the picture anew on every frame.
float RasterScale(const Pen& pen) {
    const float scale = pen.ToScreen.Scale();
    if (scale >= pen.RestScale * .7f && scale <= pen.RestScale * 1.2f) return pen.RestScale;
    return std::exp2(std::ceil(std::log2(scale) * 2) / 2);
}

float PixelsIn(const Area& area) {
    return area.Size().x * area.Size().y;
}

} // namespace

Painter::Brush::Brush(const Pen& pen, const Area& extent, Color top, Color bottom)
    : Placement(pen), Extent(extent), Top(Premultiplied(pen, top)), Bottom(Premultiplied(pen, bottom)) {}

void Painter::Begin(Vec2 surfaceSize) {
    _batches.Begin();
    // Only once the last frame is kept to compare with, and not when it ends: what it painted may be drawn twice.
    _atlas.Tidy();
    _surfaceSize = surfaceSize;
    _covered = {};
}

std::size_t Painter::End() {
    const PixelRect whole{{0, 0}, glm::ivec2(_surfaceSize)};
    return End({&whole, 1});
}

std::size_t Painter::End(std::span<const PixelRect> parts) {
    return _batches.Flush(_surfaceSize, parts);
}

void Painter::Shape(const Pen& pen, const RoundedShape& shape) {
    if (shape.Extent.Empty() || (shape.Top.A <= 0 && shape.Bottom.A <= 0)) return;
    const float fade = std::max(shape.Blur, 1 / pen.ToScreen.Scale());
    Brush brush(pen, shape.Extent, shape.Top, shape.Bottom);
    brush.Coordinates = shape.Extent.Moved(-shape.Extent.Center());
    brush.Sweep = shape.Sweep;
    brush.Look.Sharpness = 1 / fade;
    brush.Look.Soft = shape.Blur > 0 ? 255 : 0;
    if (shape.Stroke > 0) brush.Look.Stroke = shape.Stroke;

    const Area whole = shape.Extent.Grown(fade / 2);
    if (shape.TopRadius == shape.BottomRadius) return ShapePart(brush, shape, shape.TopRadius, whole);
    const float middle = whole.Center().y;
    ShapePart(brush, shape, shape.TopRadius, {{whole.Min.x, middle}, whole.Max});
    ShapePart(brush, shape, shape.BottomRadius, {whole.Min, {whole.Max.x, middle}});
}

void Painter::ShapePart(Brush brush, const RoundedShape& shape, float radius, const Area& part) {
    const Pen& pen = brush.Placement;
    const Vec2 half = shape.Extent.Size() / 2.f;
    brush.Look.Grow = std::min({radius, half.x, half.y});
    brush.Look.Core = half - brush.Look.Grow;

    const bool hollow = shape.Stroke > 0 || !shape.Hidden.Empty();
    const Area middle = shape.Hidden.Empty() ? shape.Interior().Grown(-shape.Stroke) : shape.Hidden;
    const Area hole = middle.Grown(-1 / pen.ToScreen.Scale()).Overlap(part);
    const Area shown = (pen.ToScreen * hole).Overlap(pen.Clip);
    const bool large = PixelsIn(shown) > PlainInteriorShare * _surfaceSize.x * _surfaceSize.y;
    if (hole.Empty() || shown.Empty() || !(hollow || large)) return Paint(brush, Polygon(part));

    if (!hollow) {
        Brush plain = brush;
        const bool opaque = brush.Top.a == 1 && brush.Bottom.a == 1;
        plain.Pass = opaque ? BatchRenderer::Pass::PlainOpaque : BatchRenderer::Pass::Plain;
        Paint(plain, Polygon(hole));
        const bool fillsShown = brush.Sweep >= 1 && pen.ToScreen.X.y == 0 && pen.ToScreen.Y.x == 0;
        if (opaque && fillsShown && PixelsIn(shown) > PixelsIn(_covered)) _covered = shown;
    }
    // Four trapezoids share whole edges with each other and with the hole, which leaves no cracks.
    const Polygon outer(part), inner(hole);
    for (int side = 0; side < 4; ++side) {
        const int next = (side + 1) % 4;
        Paint(brush, {outer.begin()[side], outer.begin()[next], inner.begin()[next], inner.begin()[side]});
    }
}

void Painter::Picture(const Pen& pen, const Area& area, const Sprite& sprite, Color tint, Fill fill) {
    if (area.Empty()) return;
    Picture(pen, area, _atlas.Find(sprite, glm::round(glm::min(area.Size() * RasterScale(pen), 1e4f))), tint, fill);
}

void Painter::Picture(const Pen& pen, const Area& area, const Texture& texture, Color tint, Fill fill) {
    if (!area.Empty()) Picture(pen, area, Atlas::Region{&texture, {{0, 0}, {1, 1}}}, tint, fill);
}

void Painter::Picture(const Pen& pen, const Area& area, const Atlas::Region& region, Color tint, Fill fill) {
    Brush brush(pen, area, tint, tint);
    brush.Source = region.Page;
    brush.Coordinates = region.Corners;
    brush.Look.Textured = brush.Look.Picture = 255;
    brush.Look.Grey = pen.Muted ? 255 : 0;
    if (fill.Direction == Fill::Way::Radial) brush.Sweep = fill.Amount;
    Paint(brush, Polygon(fill.Bar(area)));
}

void Painter::Glyph(const Pen& pen, const GlyphShape& glyph, Vec2 baseline, const GlyphStroke& stroke) {
    if (glyph.Field.Pixels.empty()) return;
    const Atlas::Region& region = _atlas.Find(glyph);
    const Vec2 corner = baseline + glyph.Offset * stroke.Size;
    Brush brush(pen, {corner, corner + glyph.Size * stroke.Size}, stroke.Tint, stroke.Tint);
    brush.Source = region.Page;
    brush.Coordinates = region.Corners;

    // The field runs from 0 to 1 over twice its reach, and the edge must have faded before the field ends.
    const float reach = GlyphShape::Reach * stroke.Size;
    const float fade = std::min(std::max(stroke.Blur, 1 / pen.ToScreen.Scale()), 2 * reach);
    const float grow = std::min(stroke.Grow, reach - fade / 2);
    brush.Look.Textured = 255;
    brush.Look.Soft = stroke.Blur > 0 ? 255 : 0;
    brush.Look.Sharpness = 2 * reach / fade;
    brush.Look.Grow = grow / (2 * reach);
    Emit(brush, Polygon(brush.Extent.Grown(grow + fade / 2 - reach)));
}

void Painter::Paint(const Brush& brush, const Polygon& polygon) {
    if (brush.Sweep >= 1) return Emit(brush, polygon);
    // A wedge is only convex up to half a turn, so each half is cut by itself.
    const Vec2 center = brush.Extent.Center();
    const float angle = brush.Sweep * 2 * std::numbers::pi_v<float>;
    const Vec2 behindHand(-std::cos(angle), std::sin(angle));
    Polygon right = polygon, left = polygon;
    right.Cut(center, {1, 0});
    left.Cut(center, {-1, 0});
    (brush.Sweep > .5f ? left : right).Cut(center, behindHand);
    if (brush.Sweep > 0) Emit(brush, right);
    if (brush.Sweep > .5f) Emit(brush, left);
}

void Painter::Emit(const Brush& brush, Polygon polygon) {
    const Pen& pen = brush.Placement;
    polygon.Transform(pen.ToScreen);
    polygon.Clip(pen.Clip);

    const Affine toLocal = pen.ToScreen.Inverse();
    std::array<BatchRenderer::Vertex, Polygon::Capacity> vertices;
    std::size_t count = 0;
    for (const Vec2& corner : polygon) {
        const Vec2 share = (toLocal * corner - brush.Extent.Min) / brush.Extent.Size();
        const glm::ivec4 tint = glm::mix(brush.Bottom, brush.Top, std::clamp(share.y, 0.f, 1.f)) * 255.f + .5f;
        vertices[count++] = {corner, brush.Coordinates.Min + brush.Coordinates.Size() * share, glm::u8vec4(tint),
                             brush.Look};
    }
    _batches.Add({vertices.data(), count}, brush.Source, brush.Pass);
}

} // namespace wardwell
