/*
 * A box in its object's own space that is registered with the world while enabled, and is tested
 * by bringing the ray into that space.
 */
#include "engine/world/box_collider.h"

#include "engine/templates/template_fields.h"
#include "engine/world/world.h"

namespace wardwell {

void BoxCollider::Read(FieldReader& read) {
    Vec3 size = _box.Size();
    read("size", size)("priority", _priority);
    // By default the box stands on the object's origin, which is why the size is read first: a
    // height of 4 puts the centre at 2 and the box from 0 to 4.
    Vec3 center(0, size.y / 2, 0);
    read("center", center);
    _box = {center - size / 2.f, center + size / 2.f};
}

std::optional<float> BoxCollider::Hit(const Ray& ray) const {
    // A matrix that flattens the object, such as a scale of 0, has no inverse.
    if (glm::determinant(Object().WorldMatrix()) == 0) return std::nullopt;
    const Mat4 toLocal = glm::inverse(Object().WorldMatrix());
    // The 0 keeps translation out of the direction. It is not normalised, so a distance along the
    // local ray equals that along the world ray.
    return _box.Hit({TransformPoint(toLocal, ray.Origin), Vec3(toLocal * Vec4(ray.Direction, 0))});
}

void BoxCollider::OnEnable() {
    _world.Add(*this);
}

void BoxCollider::OnDisable() {
    _world.Remove(*this);
}

} // namespace wardwell
