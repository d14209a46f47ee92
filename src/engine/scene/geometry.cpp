/*
 * Builds rotations and matrices and tests rays against the ground and boxes. The results depend on
 * the input alone; only Bounds::Add changes an object in place.
 */
#include "engine/scene/geometry.h"

#include <algorithm>
#include <cmath>

namespace wardwell {

Quat FromEuler(const Vec3& degrees) {
    const Vec3 angles = glm::radians(degrees);
    Quat rotation = NoRotation;
    // The rightmost factor of a quaternion product acts first, hence the order Y, X, Z.
    if (angles.y != 0) rotation = glm::angleAxis(angles.y, Vec3(0, 1, 0));
    if (angles.x != 0) rotation *= glm::angleAxis(angles.x, Vec3(1, 0, 0));
    if (angles.z != 0) rotation *= glm::angleAxis(angles.z, Vec3(0, 0, 1));
    return rotation;
}

Quat LookRotation(const Vec3& forward) {
    const float level = std::hypot(forward.x, forward.z);
    const float yaw = level > 0 ? std::atan2(forward.x, forward.z) : 0;
    // atan2 copes with a level of 0: straight up, (0, 1, 0), gives a pitch of -90 and no turn,
    // while (1, 0, 0) gives a turn of 90.
    return FromEuler(glm::degrees(Vec3(std::atan2(-forward.y, level), yaw, 0)));
}

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

Vec3 TransformPoint(const Mat4& matrix, const Vec3& point) {
    return Vec3(matrix * Vec4(point, 1));
}

std::optional<Vec3> Ray::HitGround() const {
    if (Direction.y == 0) return std::nullopt;
    const float distance = -Origin.y / Direction.y;
    return distance < 0 ? std::nullopt : std::optional(At(distance));
}

void Bounds::Add(const Vec3& point) {
    Min = glm::min(Min, point);
    Max = glm::max(Max, point);
}

void Bounds::Add(const Bounds& other) {
    Min = glm::min(Min, other.Min);
    Max = glm::max(Max, other.Max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // The extreme corners of an empty box would overflow in Size.
    if (IsEmpty()) return *this;
    const Vec3 center = TransformPoint(matrix, Center());
    const Vec3 half = Size() * 0.5f;
    // Absolute values let each axis add its full share: a box 2 wide and 2 deep, turned 45 degrees
    // about Y, reaches about 0.71 + 0.71 = 1.41 along X.
    const Vec3 reach(glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z);
    return {center - reach, center + reach};
}

std::optional<float> Bounds::Hit(const Ray& ray) const {
    // Starting at 0 rules out boxes behind the origin, and a ray that begins inside the box hits
    // at 0.
    float enter = 0;
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        if (ray.Direction[axis] == 0) {
            // A ray parallel to these two sides never crosses them, so it has to start between
            // them.
            if (ray.Origin[axis] < Min[axis] || ray.Origin[axis] > Max[axis]) return std::nullopt;
            continue;
        }
        const float toMin = (Min[axis] - ray.Origin[axis]) / ray.Direction[axis];
        const float toMax = (Max[axis] - ray.Origin[axis]) / ray.Direction[axis];
        enter = std::max(enter, std::min(toMin, toMax));
        leave = std::min(leave, std::max(toMin, toMax));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

} // namespace wardwell
