/*
 * Polygons gather in drawing order in shared vertex and index lists, and neighbours that agree on
 * pass and texture merge into one batch. Changes hashes them and compares them with the frame
 * drawn before, while Flush draws either every batch or, part by part, the polygons that touch it.
 * Changes and a partial flush both skip what a later opaque rectangle hides. Flush marks the frame
 * as drawn, and the next Begin reads that mark to decide whether it becomes the one to compare
 * with. The order is therefore Begin, Add, Changes, Flush.
 */
#include "engine/painting/batch_renderer.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "base/hash_mix.h"
#include "engine/graphics/gl.h"
#include "engine/painting/touches.h"

namespace wardwell {
namespace {

constexpr const char* CanvasVertexSource = R"(
uniform vec2 surfaceSize;
layout(location = 0) in vec4 inPlace;
layout(location = 1) in vec4 inTint;
layout(location = 2) in vec4 inShape;
layout(location = 3) in float inSharpness;
layout(location = 4) in vec4 inFlags;
out vec2 coordinate;
out vec4 tint;
flat out vec4 shape;
flat out float sharpness;
flat out vec4 flags;
void main() {
    gl_Position = vec4(inPlace.xy / surfaceSize * 2.0 - 1.0, 0.0, 1.0);
    coordinate = inPlace.zw;
    tint = inTint;
    shape = inShape;
    sharpness = inSharpness;
    flags = inFlags;
})";

// Depth is the distance inwards from the edge. With a sharpness of 1, a depth of 0 gives a cover
// of 0.5, while 0.5 gives 1 and -0.5 gives 0. The second term of the min ends a stroke on its
// inner side; the default of 1e9 never limits it. Pictures take the texel and ignore the cover.
constexpr const char* DetailedFragmentSource = R"(
uniform sampler2D page;
in vec2 coordinate;
in vec4 tint;
flat in vec4 shape;
flat in float sharpness;
flat in vec4 flags;
out vec4 result;
void main() {
    vec4 texel = textureLod(page, coordinate * flags.x, 0.0);
    vec2 beyond = abs(coordinate) - shape.xy;
    float outside = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0);
    float depth = shape.z - (flags.x > 0.5 ? 0.5 - texel.a : outside);
    float cover = clamp(min(depth, shape.w - depth) * sharpness + 0.5, 0.0, 1.0);
    cover = flags.z > 0.5 ? cover * cover * (3.0 - 2.0 * cover) : cover;
    texel.rgb = flags.w > 0.5 ? vec3(dot(texel.rgb, vec3(0.3, 0.55, 0.15))) : texel.rgb;
    result = tint * (flags.y > 0.5 ? texel : vec4(cover));
})";

// Shares the vertex source with the detailed shader, so one vertex layout serves both.
constexpr const char* PlainFragmentSource = R"(
in vec4 tint;
out vec4 result;
void main() { result = tint; })";

} // namespace

// The third attribute reads four floats from Core on, and the last four bytes from Textured on.
// Core, Grow and Stroke, and likewise the four flags, must stay adjacent and in this order in
// Material.
BatchRenderer::BatchRenderer()
    : _detailed(CanvasVertexSource, DetailedFragmentSource),
      _plain(CanvasVertexSource, PlainFragmentSource),
      _array(sizeof(Vertex),
             {{4, VertexAttribute::Type::Float, offsetof(Vertex, Position)},
              {4, VertexAttribute::Type::Byte, offsetof(Vertex, Tint)},
              {4, VertexAttribute::Type::Float, offsetof(Vertex, Look.Core)},
              {1, VertexAttribute::Type::Float, offsetof(Vertex, Look.Sharpness)},
              {4, VertexAttribute::Type::Byte, offsetof(Vertex, Look.Textured)}},
             VertexArray::Usage::EveryFrame) {}

void BatchRenderer::Begin() {
    if (_drawn) return Keep();
    // What was never drawn is not what the next frame is compared with.
    Clear();
}

void BatchRenderer::Add(std::span<const Vertex> polygon, const Texture* texture, Pass pass) {
    // Clipping can leave fewer than three corners. Such a polygon gets no entry in the extents
    // either.
    if (polygon.size() < 3) return;
    // A batch without a texture adopts the first that comes. A shape, a glyph on one page and
    // another shape share a batch; a picture on a second page starts the next.
    const auto suits = [&](const Batch& batch) {
        return batch.Kind == pass && (!texture || !batch.Source || batch.Source == texture);
    };
    // Only the last batch may grow: joining an earlier one would draw the polygon beneath what was
    // added since.
    if (_batches.empty() || !suits(_batches.back()))
        _batches.push_back({texture, pass, _indices.size(), 0, _polygons.size(), 0});
    Batch& batch = _batches.back();
    if (texture) batch.Source = texture;

    const auto first = static_cast<std::uint32_t>(_vertices.size());
    Area pixels{polygon[0].Position, polygon[0].Position};
    for (const Vertex& corner : polygon)
        pixels = {glm::min(pixels.Min, corner.Position), glm::max(pixels.Max, corner.Position)};
    _extents.push_back(pixels);
    if (pass == Pass::PlainOpaque && polygon.size() == 4) {
        // Drawn without blending, a rectangle along the axes leaves nothing of what lies beneath it.
        unsigned corners = 0;
        // Each corner sets the bit of the extent's corner that it sits on, so 0xf needs four
        // different ones. Turned rectangles miss some, and so do those without width or height.
        // Exact comparison works because the extent is copied from these same positions.
        for (const Vertex& corner : polygon)
            if ((corner.Position.x == pixels.Min.x || corner.Position.x == pixels.Max.x) &&
                (corner.Position.y == pixels.Min.y || corner.Position.y == pixels.Max.y))
                corners |= 1u << ((corner.Position.x == pixels.Max.x) + 2 * (corner.Position.y == pixels.Max.y));
        // The index is that of the polygon pushed just below, so this must come first. Pixels
        // along the edge may be only partly filled, hence the shrinking: 10 to 50 counts as 11 to
        // 49.
        if (corners == 0xf) _covers.push_back({static_cast<std::uint32_t>(_polygons.size()), pixels.Grown(-1)});
    }
    _polygons.push_back({first, static_cast<std::uint32_t>(polygon.size()), static_cast<std::uint32_t>(_indices.size()),
                         static_cast<std::uint32_t>(3 * (polygon.size() - 2)), texture, pass, pixels});
    _vertices.insert(_vertices.end(), polygon.begin(), polygon.end());
    // A fan around the first corner, which is why the polygon must be convex. Four corners
    // starting at vertex 8 give 8, 9, 10 and 8, 10, 11.
    for (std::uint32_t corner = 2; corner < polygon.size(); ++corner)
        _indices.insert(_indices.end(), {first, first + corner - 1, first + corner});
    batch.IndexCount = _indices.size() - batch.FirstIndex;
    ++batch.PolygonCount;
}

const std::vector<Area>& BatchRenderer::Changes() {
    Stamp();
    _changes.clear();
    // Different polygons may share a key, so this compares the vertex bytes themselves, tint and
    // look included.
    const auto same = [&](const Polygon& before, const Polygon& now) {
        return before.Source == now.Source && before.Stamp == now.Stamp && before.Kind == now.Kind &&
               before.VertexCount == now.VertexCount &&
               std::memcmp(&_lastVertices[before.FirstVertex], &_vertices[now.FirstVertex],
                           now.VertexCount * sizeof(Vertex)) == 0;
    };
    // A polygon that moved has different bytes, so both its old and its new place are reported.
    // Each is tested against the covers of its own frame, as a cover's index only means something
    // there.
    _sequence.Compare<Polygon>(
        _lastPolygons, _polygons, [](const Polygon& polygon) { return polygon.Key; }, same,
        [&](std::uint32_t index) {
            if (!Hidden(_lastCovers, index, _lastPolygons[index].Pixels))
                _changes.push_back(_lastPolygons[index].Pixels);
        },
        [&](std::uint32_t index) {
            if (!Hidden(_covers, index, _polygons[index].Pixels)) _changes.push_back(_polygons[index].Pixels);
        });
    return _changes;
}

std::size_t BatchRenderer::Flush(Vec2 surfaceSize, std::span<const PixelRect> parts) {
    const std::size_t count = _batches.size();
    // A single part over the full surface needs neither scissor nor clipped indices, so the
    // batches are drawn as they were added.
    const bool whole = parts.size() == 1 && parts[0].Min == glm::ivec2(0) &&
                       glm::all(glm::greaterThanEqual(parts[0].Max, glm::ivec2(surfaceSize)));
    // Each part draws only the polygons that touch it.
    _clipped.clear();
    _clippedIndices.clear();
    // Batches keep their order within each part. A polygon that touches two parts is listed for
    // both, so parts must not overlap, or translucent ones would blend twice there.
    if (!whole)
        for (std::size_t part = 0; part < parts.size(); ++part)
            for (std::size_t index = 0; index < _batches.size(); ++index) {
                const Batch& batch = _batches[index];
                const std::size_t first = _clippedIndices.size();
                for (std::size_t polygon = batch.FirstPolygon; polygon < batch.FirstPolygon + batch.PolygonCount;
                     ++polygon) {
                    const Polygon& drawn = _polygons[polygon];
                    if (!Touches(drawn.Pixels, parts[part]) ||
                        Hidden(_covers, static_cast<std::uint32_t>(polygon), drawn.Pixels))
                        continue;
                    const auto from = _indices.begin() + drawn.FirstIndex;
                    _clippedIndices.insert(_clippedIndices.end(), from, from + drawn.IndexCount);
                }
                if (_clippedIndices.size() > first)
                    _clipped.push_back({part, index, first, _clippedIndices.size() - first});
            }

    if (whole ? count > 0 : !_clipped.empty()) {
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glActiveTexture(GL_TEXTURE0);
        // Tints are premultiplied, so the source is added unscaled.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Uniforms belong to one program, so each shader needs its own surface size.
        for (const Shader* shader : {&_detailed, &_plain}) {
            shader->Use();
            Shader::Set(shader->Uniform("surfaceSize"), surfaceSize);
        }
        _array.Upload(std::as_bytes(std::span(_vertices)), whole ? _indices : _clippedIndices);
        GLint surface = 0;
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &surface);
        // This has to follow the upload, because the preparation draws the first three indices. At
        // least one triangle is there, since an empty flush never gets this far.
        if (std::ranges::find(_preparedSurfaces, surface) == _preparedSurfaces.end()) {
            _preparedSurfaces.push_back(surface);
            PrepareDriver();
        }
        if (whole) {
            for (const Batch& batch : _batches) Draw(batch, batch.FirstIndex, batch.IndexCount);
        } else {
            glEnable(GL_SCISSOR_TEST);
            for (const Clipped& clipped : _clipped) {
                const PixelRect& part = parts[clipped.Part];
                // The scissor takes a width and height, not a second corner. It is needed because
                // a polygon that touches the part may reach beyond it.
                glScissor(part.Min.x, part.Min.y, part.Max.x - part.Min.x, part.Max.y - part.Min.y);
                Draw(_batches[clipped.Batch], clipped.FirstIndex, clipped.IndexCount);
            }
            glDisable(GL_SCISSOR_TEST);
        }
        glDisable(GL_BLEND);
    }
    // Set even when nothing had to be drawn, so that an empty or unchanged frame is also kept to
    // compare with.
    _drawn = true;
    return count;
}

void BatchRenderer::Stamp() {
    // Runs once a frame, from Changes or else from Keep, until Clear resets it. A polygon added
    // after Changes would therefore stay without a key.
    if (_stamped) return;
    _stamped = true;
    for (Polygon& polygon : _polygons) {
        polygon.Stamp = polygon.Source ? polygon.Source->Stamp() : 0;
        std::uint64_t key = HashMix(HashMix(reinterpret_cast<std::uintptr_t>(polygon.Source), polygon.Stamp),
                                    std::uint64_t(polygon.Kind));
        const auto* bytes = reinterpret_cast<const unsigned char*>(&_vertices[polygon.FirstVertex]);
        const std::size_t size = polygon.VertexCount * sizeof(Vertex);
        std::size_t at = 0;
        // Hashes eight bytes at a time, copying them out because vertices need not be aligned for
        // that. What remains goes into a zeroed tail: a triangle of 44-byte vertices has 132
        // bytes, sixteen words and four bytes over.
        for (std::uint64_t word = 0; at + sizeof word <= size; at += sizeof word) {
            std::memcpy(&word, bytes + at, sizeof word);
            key = HashMix(key, word);
        }
        std::uint64_t tail = 0;
        std::memcpy(&tail, bytes + at, size - at);
        polygon.Key = HashMix(key, tail);
    }
}

bool BatchRenderer::Hidden(std::span<const Cover> covers, std::uint32_t polygon, const Area& pixels) {
    return std::ranges::any_of(covers, [&](const Cover& cover) {
        // Strictly later, so a rectangle never hides itself or what is drawn over it. One cover
        // must hold the whole extent; two that only do so together do not count.
        return cover.Polygon > polygon && glm::all(glm::greaterThanEqual(pixels.Min, cover.Filled.Min)) &&
               glm::all(glm::lessThanEqual(pixels.Max, cover.Filled.Max));
    });
}

void BatchRenderer::PrepareDriver() {
    // The driver compiles its code for a pass the first time that it draws it onto a kind of surface, blending or
    // not, and with a texture whose sides are powers of two or not, for some milliseconds each. Only a window has plain
    // areas, and shows previews, whose sides are not: that would fall into the frame that opens the first one, and into
    // the first that draws it onto another surface. Each is drawn once onto each surface as it is first drawn onto,
    // clipped to nothing, instead.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 0, 0);
    // Draw looks only at the texture and the pass of these makeshift batches; the range is passed
    // separately.
    for (const Pass pass : {Pass::Plain, Pass::PlainOpaque}) Draw({nullptr, pass, 0, 3, 0, 1}, 0, 3);
    for (const Texture* sample : {&_evenSample, &_unevenSample}) Draw({sample, Pass::Detailed, 0, 3, 0, 1}, 0, 3);
    glDisable(GL_SCISSOR_TEST);
}

void BatchRenderer::Draw(const Batch& batch, std::size_t firstIndex, std::size_t indexCount) {
    (batch.Kind == Pass::Detailed ? _detailed : _plain).Use();
    (batch.Kind == Pass::PlainOpaque ? glDisable : glEnable)(GL_BLEND);
    // Without a texture the previous one stays bound, which does no harm: the shader then drops
    // the texel.
    if (batch.Source) batch.Source->Bind();
    _array.Draw(firstIndex, indexCount);
}

void BatchRenderer::Keep() {
    // What was never asked about is still what the next frame is compared with.
    Stamp();
    // Swapping hands the older frame's storage to the next one for reuse. The covers must move
    // along with the polygons that they index.
    std::swap(_vertices, _lastVertices);
    std::swap(_polygons, _lastPolygons);
    std::swap(_covers, _lastCovers);
    Clear();
}

// Leaves the last frame's lists alone, so a frame that was never drawn can be dropped without
// losing the comparison.
void BatchRenderer::Clear() {
    _vertices.clear();
    _polygons.clear();
    _covers.clear();
    _extents.clear();
    _indices.clear();
    _batches.clear();
    _stamped = false;
    _drawn = false;
}

} // namespace wardwell
