/*
 * Sizes a picture by its sprite's proportions and paints the sprite or the render texture into the
 * padded rectangle. Paint turns the fitting into an area and, for a cover, a tighter clip.
 */
#include "engine/canvas/picture.h"

#include "engine/canvas/canvas_fields.h"
#include "engine/canvas/rect.h"
#include "engine/painting/painter.h"
#include "engine/pictures/sprite.h"
#include "engine/world/render_texture.h"

namespace wardwell {

void ReadValue(const Json& json, Picture::Fitting& value, ReadContext&) {
    ReadName(json, value, {"contain", "cover", "stretch"});
}

void Picture::Read(FieldReader& read) {
    FilledGraphic::Read(read);
    read("sprite", _sprite)("color", _tint)("fit", Fit);
}

float Picture::NaturalWidth(Rect& rect) {
    return NaturalLength(rect, 0);
}

float Picture::NaturalHeight(Rect& rect, float) {
    return NaturalLength(rect, 1);
}

// When the other axis is fixed, the length follows the sprite's proportions: a sprite of 200 by
// 100 in a fixed height of 50 without padding is 100 wide. Only a sprite counts here; without one
// the length is 0.
float Picture::NaturalLength(const Rect& rect, int axis) const {
    if (!_sprite) return 0;
    const Vec2 natural = _sprite->NaturalSize();
    const int other = 1 - axis;
    if (rect.Wanted[other].Kind != Length::Rule::Fixed) return natural[axis];
    return natural[axis] / natural[other] * (rect.Wanted[other].Value - rect.Padding.Total()[other]);
}

void Picture::Paint(Painter& painter, const Rect& rect) {
    if (!_texture && !_sprite) return;
    Pen pen = rect.GetPen();
    Area area = rect.Inside();
    if (Fit != Fitting::Stretch) {
        const Vec2 natural = _texture ? Vec2(_texture->Size()) : _sprite->NaturalSize();
        const Vec2 ratio = area.Size() / natural;
        // A covering picture is larger than its rectangle on one axis, so what sticks out is
        // clipped.
        if (Fit == Fitting::Cover) pen.Clip = pen.Clip.Overlap(pen.ToScreen * pen.Snap(area));
        // In an area of 200 by 100, a square picture of 100 is scaled by 1 when contained and by 2
        // when covering.
        area = Area::Around(
            area.Center(), natural * (Fit == Fitting::Cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y)));
    }
    area = pen.Snap(area);
    if (!_texture) return painter.Picture(pen, area, *_sprite, _tint, GetFill());
    // Asking for the picture has it drawn, which is worth it only where some of it shows.
    if ((pen.ToScreen * area).Overlap(pen.Clip).Empty()) return;
    if (const Texture* rendered = _texture->Sample()) painter.Picture(pen, area, *rendered, _tint, GetFill());
}

} // namespace wardwell
