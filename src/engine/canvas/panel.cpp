#include "engine/canvas/panel.h"

#include "engine/canvas/canvas_fields.h"
#include "engine/canvas/rect.h"
#include "engine/painting/painter.h"

namespace wardwell {
namespace {

RoundedShape Recoloured(RoundedShape shape, Color color) {
    shape.Top = shape.Bottom = color;
    return shape;
}

} // namespace

void PanelLook::Read(FieldReader& read) {
    read("color", Tint)("bottom", Bottom)("radius", Radius)("lip", Lip)("outline", Border)("shadow", Shade);
}

void Panel::Read(FieldReader& read) {
    FilledGraphic::Read(read);
    Look.Read(read);
}

void Panel::SetColor(Color color) {
    Look.Tint = color;
    Look.Bottom.reset();
}

void Panel::Paint(Painter& painter, const Rect& rect) {
    const Pen& pen = rect.GetPen();
    RoundedShape face{.Extent = pen.Snap(GetFill().Bar(rect.LocalArea())),
                      .Top = Look.Tint,
                      .Bottom = Look.Bottom.value_or(Look.Tint)};
    const Vec2 size = face.Extent.Size();
    if (face.Extent.Empty()) return;
    face.TopRadius = std::min({Look.Radius[0], size.x / 2, size.y / 2});
    face.BottomRadius = std::min({Look.Radius[1], size.x / 2, size.y / 2});
    if (GetFill().Direction == Fill::Way::Radial) face.Sweep = FillAmount();

    // What lies under the face is left out there: it saves fill, and does not show through while the panel fades.
    RoundedShape body = face;
    body.Extent.Min.y = pen.Snap(face.Extent.Min - Look.Lip).y;
    body.Hidden = face.Interior();
    if (Look.Shade.Tint.A > 0) {
        RoundedShape shadow = Recoloured(body, Look.Shade.Tint);
        shadow.Extent = body.Extent.Moved(Look.Shade.Offset);
        shadow.Blur = Look.Shade.Blur;
        shadow.TopRadius = std::max(shadow.TopRadius, shadow.Blur / 2);
        shadow.BottomRadius = std::max(shadow.BottomRadius, shadow.Blur / 2);
        painter.Shape(pen, shadow);
    }
    if (Look.Lip > 0) {
        RoundedShape lip = Recoloured(body, face.Bottom * Color{.72f, .74f, .78f, 1});
        // Beginning lower keeps it from darkening the smooth edge of the face's upper corners.
        lip.Extent.Max.y -= std::min(Look.Lip, size.y / 2);
        painter.Shape(pen, lip);
    }

    RoundedShape border = Recoloured(face, Look.Border.Tint);
    border.Stroke = Look.Border.Width;
    if (border.Stroke > 0 && border.Top.A >= 1) {
        // The face ends under the border, or its colour would fringe the outer edge.
        const float inset = border.Stroke / 2;
        face.Extent = face.Extent.Grown(-inset);
        face.TopRadius = std::max(face.TopRadius - inset, 0.f);
        face.BottomRadius = std::max(face.BottomRadius - inset, 0.f);
    }
    painter.Shape(pen, face);
    if (border.Stroke > 0) painter.Shape(pen, border);
}

} // namespace wardwell
