#pragma once

#include <cstdint>
#include <glm/gtc/type_precision.hpp>
#include <vector>

#include "engine/graphics/vertex_array.h"
#include "engine/scene/color.h"
#include "engine/scene/geometry.h"

namespace wardwell {

/// A corner of the triangles that the world is drawn with.
struct MeshVertex {
    Vec3 Position{0};
    /// For the rim of a shadow, the height of what casts it: the side away from the light is drawn out by it.
    float ShadowHeight = 0;
    /// The last component is 0 for a lit surface and 1 for one that keeps its colour.
    glm::i8vec4 Normal{0};
    glm::u8vec4 Paint{255};

    static MeshVertex Lit(const Vec3& position, const Vec3& normal, const Color& color);
    static MeshVertex Unlit(const Vec3& position, const Vec3& normal, const Color& color);
};

/// Indexed triangles in main memory, clockwise when seen from the front.
struct Mesh {
    std::vector<MeshVertex> Vertices;
    std::vector<std::uint32_t> Indices;

    std::uint32_t Add(const MeshVertex& vertex);
    /// Winds the triangle to face the way of its normals, and leaves out one without area.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void Append(const Mesh& other);
    void Clear();

    static VertexArray MakeVertexArray(VertexArray::Usage usage);
    void UploadTo(VertexArray& array) const;
};

} // namespace wardwell
