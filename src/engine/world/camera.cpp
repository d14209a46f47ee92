/*
 * Maps between the world, a flat view and pixels. The view is a rectangle around `_center` in the
 * camera's own space, `_size` up and down from it, with its width following from the viewport's
 * shape. Drawing, picking and fitting all rest on these same values, so they agree only while they
 * treat them alike.
 */
#include "engine/world/camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/templates/template_fields.h"
#include "engine/world/drawable.h"
#include "engine/world/render_texture.h"
#include "engine/world/world.h"

namespace wardwell {
namespace {

/// How far a camera sees, both ahead and behind.
constexpr float ViewDepth = 400;

} // namespace

void Camera::Read(FieldReader& read) {
    read("subject", _subject);
    // Remembered apart from the handle, so that a camera whose subject is gone sees nothing rather
    // than everything.
    _hasSubject = static_cast<bool>(_subject);
    if (_hasSubject) _layers.push_back(Layer::UiPreview);
    read("size", _size)("order", _order)("background", _background)("layers", _layers)("margin", _margin);
}

void Camera::FitTo(SceneObject& object) {
    // Extents are measured in the camera's space, so the fit also holds for a turned camera.
    const Mat4 toView = glm::inverse(Object().WorldMatrix());
    Bounds seen;
    object.ForEachInTree([&](const SceneObject& part) {
        for (const Drawable* drawable : part.GetAll<Drawable>())
            if (drawable->Running()) seen.Add(drawable->Extent(toView * part.WorldMatrix()));
    });
    if (seen.IsEmpty()) return;

    const Vec2 viewport = ViewportSize();
    _center = Vec2(seen.Center());
    // The width is first turned into the height that it needs. For 30 by 10 units on 200 by 100
    // pixels that is max(10, 15), and with a margin of 0.06 the half height becomes 15 * 0.56 =
    // 8.4.
    _size = std::max(seen.Size().y, seen.Size().x * viewport.y / viewport.x) * (0.5f + _margin);
}

bool Camera::Sees(const SceneObject& object) const {
    if (std::ranges::find(_layers, object.GetLayer()) == _layers.end()) return false;
    return !_hasSubject || (_subject && object.IsWithin(*_subject));
}

Vec2 Camera::ViewportSize() const {
    // At least one pixel each way, as callers divide by both sides.
    return glm::max(_target ? Vec2(_target->Size()) : _world.ScreenSize(), 1.f);
}

Mat4 Camera::ViewProjection() const {
    const Vec2 viewport = ViewportSize();
    const Vec2 half(_size * viewport.x / viewport.y, _size);
    const Vec2 low = _center - half;
    const Vec2 high = _center + half;
    return glm::orthoLH_NO(low.x, high.x, low.y, high.y, -ViewDepth, ViewDepth) * glm::inverse(Object().WorldMatrix());
}

Ray Camera::ScreenRay(const Vec2& point) const {
    const Vec2 viewport = ViewportSize();
    // The middle of the viewport lands on `_center`, and its top edge `_size` above that.
    const Vec2 inView = _center + (point * 2.f - viewport) * (_size / viewport.y);
    // The ray starts at the near end of the view, behind the camera, so that it also meets what
    // lies there.
    return {TransformPoint(Object().WorldMatrix(), Vec3(inView, -ViewDepth)), Forward()};
}

Vec2 Camera::WorldToScreen(const Vec3& point) const {
    return (Vec2(TransformPoint(ViewProjection(), point)) + 1.f) * 0.5f * ViewportSize();
}

void Camera::OnEnable() {
    _world.Add(*this);
}

void Camera::OnDisable() {
    _world.Remove(*this);
}

} // namespace wardwell
