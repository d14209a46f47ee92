#include "engine/painting/batch_renderer.h"

#include "engine/graphics/gl.h"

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

constexpr const char* PlainFragmentSource = R"(
in vec4 tint;
out vec4 result;
void main() { result = tint; })";

} // namespace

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

void BatchRenderer::Add(std::span<const Vertex> polygon, const Texture* texture, Pass pass) {
    if (polygon.size() < 3) return;
    const auto suits = [&](const Batch& batch) {
        return batch.Kind == pass && (!texture || !batch.Source || batch.Source == texture);
    };
    if (_batches.empty() || !suits(_batches.back())) _batches.push_back({texture, pass, _indices.size(), 0});
    Batch& batch = _batches.back();
    if (texture) batch.Source = texture;

    const auto first = static_cast<std::uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), polygon.begin(), polygon.end());
    for (std::uint32_t corner = 2; corner < polygon.size(); ++corner)
        _indices.insert(_indices.end(), {first, first + corner - 1, first + corner});
    batch.IndexCount = _indices.size() - batch.FirstIndex;
}

std::size_t BatchRenderer::Flush(Vec2 surfaceSize) {
    const std::size_t count = _batches.size();
    if (count == 0) return 0;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const Shader* shader : {&_detailed, &_plain}) {
        shader->Use();
        Shader::Set(shader->Uniform("surfaceSize"), surfaceSize);
    }
    _array.Upload(std::as_bytes(std::span(_vertices)), _indices);
    for (const Batch& batch : _batches) {
        (batch.Kind == Pass::Detailed ? _detailed : _plain).Use();
        (batch.Kind == Pass::PlainOpaque ? glDisable : glEnable)(GL_BLEND);
        if (batch.Source) batch.Source->Bind();
        _array.Draw(batch.FirstIndex, batch.IndexCount);
    }
    glDisable(GL_BLEND);
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    return count;
}

} // namespace wardwell
