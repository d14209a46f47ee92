/*
 * Lays out, paints and picks from the tree of rectangles under a canvas, on the screen or on a
 * plane in the world. A canvas is in the system's list from `Awake` to `OnDestroy`. `Paint` and
 * `Pick` each run `LayOut` first, which gathers, places and projects the root in that order.
 */
#include "engine/canvas/canvas.h"

#include "engine/canvas/canvas_fields.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/rect.h"
#include "engine/pointer/pointer_targets.h"

namespace wardwell {

void ReadValue(const Json& json, Canvas::Space& value, ReadContext&) {
    ReadName(json, value, {"screen", "world"});
}

void ReadValue(const Json& json, Canvas::Scaling& value, ReadContext&) {
    ReadName(json, value, {"contain", "match"});
}

void Canvas::Read(FieldReader& read) {
    read("space", Mode)("order", Order)("scaling", ScaleMode)("match", Match)("unit", UnitSize)("faceCamera",
                                                                                                FacesCamera);
}

Canvas* Canvas::Holding(const SceneObject& object) {
    Canvas* outermost = nullptr;
    // Climbs to the top instead of stopping at the first canvas, because a nested one is only a
    // part of the outer.
    for (const SceneObject* each = &object; each; each = each->Parent())
        if (auto* canvas = each->Get<Canvas>()) outermost = canvas;
    return outermost;
}

Vec2 Canvas::ScreenSize() const {
    return _system.Screen().Size();
}

void Canvas::Awake() {
    _system._canvases.push_back(this);
}

void Canvas::OnDestroy() {
    std::erase(_system._canvases, this);
}

float Canvas::ScreenScale() const {
    // At least one pixel each way keeps both ratios above 0, which the division below relies on.
    const Vec2 ratio = glm::max(_system.SafeArea().Size(), 1.f) / Reference;
    if (ScaleMode == Scaling::Contain) return std::min(ratio.x, ratio.y);
    // Blends the ratios by powers: for 0.5 and 2, a `Match` of 0.5 gives 0.5 * sqrt(4) = 1.
    return ratio.x * std::pow(ratio.y / ratio.x, Match);
}

Affine Canvas::WorldToScreen(const Mat4& view, float* depth) const {
    // The camera is orthographic, so a plane of the world reaches the screen by a flat transform.
    const Mat4& model = Object().WorldMatrix();
    const Vec2 half = ScreenSize() / 2.f;
    const Vec4 origin = view * model[3];
    if (depth) *depth = origin.z;
    // The view yields -1 to 1 across the screen, so adding 1 and multiplying by half its size
    // gives pixels: 0.5 on a width of 1000 becomes 750. `UnitSize` scales the axes but not the
    // origin.
    Affine result{Vec2(view * model[0]) * half * UnitSize, Vec2(view * model[1]) * half * UnitSize,
                  (Vec2(origin) + 1.f) * half};
    if (FacesCamera) {
        // The length of the view's second row is the screen height that one metre covers, however
        // the camera is turned. Both axes use it, so only the object's scale can stretch the
        // canvas.
        const float pixelsPerUnit = glm::length(Vec3(view[0].y, view[1].y, view[2].y)) * half.y * UnitSize;
        result.X = {pixelsPerUnit * glm::length(model[0]), 0};
        result.Y = {0, pixelsPerUnit * glm::length(model[1])};
    }
    return result;
}

void Canvas::LayOut() {
    Rect& root = Rect::Of(Object());
    const Area screen = _system.Screen();
    if (Mode == Space::World) {
        root.Gather({});
        Vec2 size(root.OuterWidth(), 0);
        size.y = root.OuterHeight(size.x);
        // Puts the pivot on the object's origin: a size of 200 by 100 with its pivot in the middle
        // reaches from (-100, -50) to (100, 50).
        root.PlaceIn({-root.Pivot * size, (1.f - root.Pivot) * size}, size);
        root.Project({.ToScreen = WorldToScreen(_system.WorldView()), .Clip = screen}, true);
        return;
    }
    const float scale = ScreenScale();
    const Area safe{_system.SafeArea().Min / scale, _system.SafeArea().Max / scale};
    // What lies between the safe area and the screen's top and right edges, in canvas units: 100
    // pixels at a scale of 0.5 are 200.
    const Vec2 beyond = screen.Max / scale - safe.Max;
    root.Gather({.Top = beyond.y, .Right = beyond.x, .Bottom = safe.Min.y, .Left = safe.Min.x});
    root.PlaceIn(safe, safe.Size());
    root.Project({.ToScreen = {{scale, 0}, {0, scale}}, .Clip = screen, .RestScale = scale}, false);
}

void Canvas::Paint(Painter& painter) {
    LayOut();
    Rect::Of(Object()).Paint(painter);
}

SceneObject* Canvas::Pick(Vec2 screenPoint) {
    constexpr float smallestTarget = 110;
    LayOut();
    const Rect& root = Rect::Of(Object());
    if (Mode == Space::World) return root.Pick(screenPoint, 0, false);
    // A small button reaches beyond its looks, but never at the cost of another that was hit squarely.
    SceneObject* hit = root.Pick(screenPoint, 0, true);
    // The wider pass also runs when the exact one hit something without a press handler, and its
    // result then replaces that hit.
    return NearestListening<IPressHandler>(hit) ? hit : root.Pick(screenPoint, smallestTarget, true);
}

} // namespace wardwell
