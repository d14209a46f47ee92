#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <optional>

namespace wardwell {

// X points right, Y up and Z forward, which is away from an unturned camera. Angles are degrees.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline const Vec3 WorldUp{0, 1, 0};
inline const Quat NoRotation{1, 0, 0, 0};

/// Rolls about Z, then pitches about X (positive looks down), then turns about Y (positive looks right).
Quat FromEuler(const Vec3& degrees);
/// Points Z along `forward` and keeps Y as near to up as it can; no rotation for the zero vector.
Quat LookRotation(const Vec3& forward);
/// Scales, then turns, then moves.
Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale);
Vec3 TransformPoint(const Mat4& matrix, const Vec3& point);

/// A half-line.
struct Ray {
    Vec3 Origin{0};
    Vec3 Direction{0, 0, 1};

    Vec3 At(float distance) const { return Origin + Direction * distance; }
    /// Where it meets the plane y = 0, if it does.
    std::optional<Vec3> HitGround() const;
};

/// A box along the axes, empty until something is added.
struct Bounds {
    Vec3 Min{std::numeric_limits<float>::max()};
    Vec3 Max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return Min.x > Max.x; }
    Vec3 Center() const { return (Min + Max) * 0.5f; }
    Vec3 Size() const { return Max - Min; }
    void Add(const Vec3& point);
    void Add(const Bounds& other);
    /// The bounds of this box after a transform.
    Bounds Transformed(const Mat4& matrix) const;
    /// How far along the ray the box begins, in lengths of the ray's direction.
    std::optional<float> Hit(const Ray& ray) const;
};

} // namespace wardwell
