#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/color.h"
#include "engine/scene/geometry.h"

namespace wardwell {

/// One coloured primitive of a model, centred on the origin of its matrix.
struct Shape {
    enum class Form { Box, Ball, Dome, Cylinder, Capsule, Ring, Prism, Floor, Shadow };

    Form Kind = Form::Box;
    /// For a shadow, Y is the height of what casts it.
    Vec3 Size{1};
    /// The radius of its edges, or of the corners of a floor or a shadow.
    float Round = 0;
    /// The width of a box's or a cylinder's top as a share of its bottom.
    float Taper = 1;
    /// A prism's face in the XY plane.
    std::vector<Vec2> Outline;
    Color Paint;
    bool Glows = false;
    /// Into the space of the model.
    Mat4 Matrix{1};
    std::size_t Piece = 0;

    /// Before the matrix.
    Bounds LocalBounds() const;
};

/// A rigid part of a model that an animator can move about its pivot.
struct ModelPiece {
    std::string Name;
    std::size_t Parent = 0;
    /// Its pivot and axes in the space of the model.
    Mat4 Frame{1};
    Mat4 InverseFrame{1};
    bool Hidden = false;
};

/// A model with its includes, repeats and colour names worked out.
struct ModelShapes {
    /// The first is the model itself, which has no name; parents come before their children.
    std::vector<ModelPiece> Pieces{1};
    std::vector<Shape> Shapes;

    /// The bounds, after a transform, of the shapes from `first` on. Shadows do not count.
    Bounds Extent(const Mat4& matrix, std::size_t first = 0) const;
};

} // namespace wardwell
