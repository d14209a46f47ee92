/*
 * Works out bounds for one shape and for a run of a model's shapes, boxing each in its own space
 * before its matrix applies.
 */
#include "engine/models/shape.h"

namespace wardwell {

Bounds Shape::LocalBounds() const {
    // A prism takes its face from the outline and only its depth from Size.
    if (Kind != Form::Prism) return {Size * -0.5f, Size * 0.5f};
    Bounds bounds;
    for (const Vec2& point : Outline) {
        bounds.Add(Vec3(point, -Size.z / 2));
        bounds.Add(Vec3(point, Size.z / 2));
    }
    return bounds;
}

Bounds ModelShapes::Extent(const Mat4& matrix, std::size_t first) const {
    Bounds bounds;
    for (std::size_t index = first; index < Shapes.size(); ++index) {
        const Shape& shape = Shapes[index];
        if (shape.Kind != Shape::Form::Shadow) bounds.Add(shape.LocalBounds().Transformed(matrix * shape.Matrix));
    }
    return bounds;
}

} // namespace wardwell
