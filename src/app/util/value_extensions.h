/*
 * Small helpers that build a new color or vector from an existing one, and one that writes a price
 * as text. The arguments are taken by const reference and stay unchanged, so a caller has to use
 * the result.
 */
#pragma once

#include <string>

#include "base/big_integer.h"
#include "engine/scene/color.h"
#include "engine/scene/geometry.h"

namespace wardwell {

// Copies of a value with one component replaced or left out.

inline Color WithR(const Color& color, float r) {
    return {r, color.G, color.B, color.A};
}
inline Color WithG(const Color& color, float g) {
    return {color.R, g, color.B, color.A};
}
inline Color WithB(const Color& color, float b) {
    return {color.R, color.G, b, color.A};
}
inline Color WithA(const Color& color, float a) {
    return {color.R, color.G, color.B, a};
}

inline Vec2 WithX(const Vec2& vector, float x) {
    return {x, vector.y};
}
inline Vec2 WithY(const Vec2& vector, float y) {
    return {vector.x, y};
}
inline Vec3 WithX(const Vec3& vector, float x) {
    return {x, vector.y, vector.z};
}
inline Vec3 WithY(const Vec3& vector, float y) {
    return {vector.x, y, vector.z};
}
inline Vec3 WithZ(const Vec3& vector, float z) {
    return {vector.x, vector.y, z};
}
// The source's `z` lands in the result's `y`: (1, 2, 3) gives (1, 3).
inline Vec2 XZ(const Vec3& vector) {
    return {vector.x, vector.z};
}
// Both components move down by one: (1, 2, 3) gives (2, 3).
inline Vec2 YZ(const Vec3& vector) {
    return {vector.y, vector.z};
}

/// A price in full, without grouping.
inline std::string ToPrice(const BigInteger& amount) {
    return amount.ToString();
}

} // namespace wardwell
