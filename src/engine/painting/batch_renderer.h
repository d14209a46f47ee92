#pragma once

#include <cstdint>
#include <glm/gtc/type_precision.hpp>
#include <span>
#include <vector>

#include "engine/graphics/shader.h"
#include "engine/graphics/texture.h"
#include "engine/graphics/vertex_array.h"
#include "engine/painting/area.h"

namespace wardwell {

/// Collects flat polygons in order and draws them with as few calls as that order allows. One shader does rounded
/// shapes, glyphs and pictures, so only a change of texture, or a large plain area, starts a new batch.
class BatchRenderer {
public:
    /// What is the same across one polygon.
    struct Material {
        /// For a shape: half the size of its straight part.
        Vec2 Core{0};
        /// How far the edge lies outside the core, or outside a glyph's outline.
        float Grow = 0;
        /// Only this much is drawn inwards from a shape's edge.
        float Stroke = 1e9f;
        /// The edge fades over 1 / Sharpness.
        float Sharpness = 1;
        /// Each 0 or 255.
        std::uint8_t Textured = 0, Picture = 0, Soft = 0, Grey = 0;
    };
    struct Vertex {
        /// In pixels.
        Vec2 Position;
        /// From a shape's centre, or on the texture.
        Vec2 Coordinate;
        /// Premultiplied.
        glm::u8vec4 Tint;
        Material Look;
    };
    /// Without a graphics device every pixel costs, and plain ones, which only take the tint, cost far less.
    enum class Pass { Detailed, Plain, PlainOpaque };

    BatchRenderer();

    /// The polygon must be convex. A shape needs no texture and joins any batch.
    void Add(std::span<const Vertex> polygon, const Texture* texture, Pass pass);
    /// Draws and forgets what was added, onto the bound surface; returns the number of batches.
    std::size_t Flush(Vec2 surfaceSize);

private:
    struct Batch {
        const Texture* Source;
        Pass Kind;
        std::size_t FirstIndex, IndexCount;
    };

    Shader _detailed, _plain;
    VertexArray _array;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Batch> _batches;
};

} // namespace wardwell
