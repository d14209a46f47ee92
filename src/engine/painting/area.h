#pragma once

#include <algorithm>
#include <cmath>

#include "engine/scene/geometry.h"

namespace wardwell {

/// A width for each of the four edges of a rectangle.
struct Insets {
    float Top = 0, Right = 0, Bottom = 0, Left = 0;

    Vec2 Total() const { return {Left + Right, Top + Bottom}; }
};

/// An upright rectangle; y runs up.
struct Area {
    Vec2 Min{0}, Max{0};

    static Area Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) / 2.f; }
    bool Empty() const { return !(Min.x < Max.x && Min.y < Max.y); }
    bool Contains(Vec2 point) const {
        return point.x >= Min.x && point.x <= Max.x && point.y >= Min.y && point.y <= Max.y;
    }

    Area Moved(Vec2 by) const { return {Min + by, Max + by}; }
    Area Grown(float by) const { return {Min - by, Max + by}; }
    Area Inside(const Insets& by) const { return {Min + Vec2(by.Left, by.Bottom), Max - Vec2(by.Right, by.Top)}; }
    Area Outside(const Insets& by) const { return {Min - Vec2(by.Left, by.Bottom), Max + Vec2(by.Right, by.Top)}; }
    Area Overlap(const Area& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }
    /// Where something of that size stands in here; an alignment of (0, 0) is bottom left and (1, 1) top right.
    Area Place(Vec2 size, Vec2 alignment) const {
        const Vec2 corner = Min + (Size() - size) * alignment;
        return {corner, corner + size};
    }
};

/// A flat transform: where the two axes and the origin go.
struct Affine {
    Vec2 X{1, 0}, Y{0, 1}, Origin{0};

    Vec2 Direction(Vec2 vector) const { return X * vector.x + Y * vector.y; }
    Vec2 operator*(Vec2 point) const { return Origin + Direction(point); }
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.X), Direction(inner.Y), *this * inner.Origin};
    }
    /// The upright rectangle around the transformed one.
    Area operator*(const Area& area) const {
        const Vec2 size = area.Size();
        return Area::Around(*this * area.Center(), glm::abs(X) * size.x + glm::abs(Y) * size.y);
    }

    float Determinant() const { return X.x * Y.y - X.y * Y.x; }
    /// How much longer a typical length becomes.
    float Scale() const { return std::sqrt(std::abs(Determinant())); }
    /// A transform that flattens everything has no inverse, and gives one that does the same.
    Affine Inverse() const {
        const float factor = Determinant() == 0 ? 0 : 1 / Determinant();
        Affine inverse{Vec2(Y.y, -X.y) * factor, Vec2(-Y.x, X.x) * factor};
        inverse.Origin = -inverse.Direction(Origin);
        return inverse;
    }
};

} // namespace wardwell
