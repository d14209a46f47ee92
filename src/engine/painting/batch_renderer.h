#pragma once

#include <cstdint>
#include <glm/gtc/type_precision.hpp>
#include <span>
#include <vector>

#include "base/sequence_changes.h"
#include "engine/graphics/render_target.h"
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

    /// Forgets what was added, keeping what was drawn last to compare with. Call it before adding a frame's polygons.
    void Begin();
    /// The polygon must be convex. A shape needs no texture and joins any batch.
    void Add(std::span<const Vertex> polygon, const Texture* texture, Pass pass);
    /// Where what was added may draw otherwise than what the last flush drew, each in pixels, but for what an opaque
    /// rectangle added after it hides. Call it once drawing into the textures is done, before the flush.
    const std::vector<Area>& Changes();
    /// Where what was added lies, polygon by polygon, in pixels.
    const std::vector<Area>& Extents() const { return _extents; }
    /// Draws what was added onto the bound surface but only within the parts, leaving the rest as it was; returns the
    /// number of batches. It may be drawn again, onto another surface.
    std::size_t Flush(Vec2 surfaceSize, std::span<const PixelRect> parts);

private:
    struct Batch {
        const Texture* Source;
        Pass Kind;
        std::size_t FirstIndex, IndexCount;
        std::size_t FirstPolygon, PolygonCount;
    };
    struct Polygon {
        std::uint32_t FirstVertex, VertexCount;
        std::uint32_t FirstIndex, IndexCount;
        const Texture* Source;
        Pass Kind;
        Area Pixels;
        /// That of the texture when the changes were asked for.
        std::uint64_t Stamp = 0;
        std::uint64_t Key = 0;
    };
    /// An opaque rectangle, which hides what was added before it.
    struct Cover {
        std::uint32_t Polygon;
        /// The pixels that it fills whole.
        Area Filled;
    };
    /// Part of a flush within some parts: a batch's polygons that touch one of them.
    struct Clipped {
        std::size_t Part, Batch;
        std::size_t FirstIndex, IndexCount;
    };

    /// Gives the polygons their keys, with the stamps of their textures now.
    void Stamp();
    /// Has the driver ready to draw each pass onto the bound surface, drawing nothing.
    void PrepareDriver();
    void Draw(const Batch& batch, std::size_t firstIndex, std::size_t indexCount);
    /// Whether one of the rectangles, added after the polygon, fills every pixel that it may touch.
    static bool Hidden(std::span<const Cover> covers, std::uint32_t polygon, const Area& pixels);
    /// Forgets what was added, keeping it to compare with.
    void Keep();
    void Clear();

    Shader _detailed, _plain;
    VertexArray _array;
    std::vector<Vertex> _vertices, _lastVertices;
    std::vector<Polygon> _polygons, _lastPolygons;
    std::vector<Cover> _covers, _lastCovers;
    std::vector<std::uint32_t> _indices;
    std::vector<Batch> _batches;
    bool _stamped = false, _drawn = false;
    /// The surfaces that the driver is ready to draw onto, by the names of their frame buffers.
    std::vector<int> _preparedSurfaces;
    /// Shown only to the driver, with sides that are powers of two and sides that are not.
    Texture _evenSample{{4, 4}}, _unevenSample{{3, 3}};
    SequenceChanges _sequence;
    std::vector<Area> _changes, _extents;
    std::vector<std::uint32_t> _clippedIndices;
    std::vector<Clipped> _clipped;
};

} // namespace wardwell
