#include "engine/graphics/layer_blender.h"

#include "engine/graphics/gl.h"

namespace wardwell {
namespace {

/// One triangle that covers the whole surface.
constexpr auto CoveringVertexShader = R"(
void main() {
    gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0);
})";

constexpr auto LayerFragmentShader = R"(
uniform sampler2D layer;
out vec4 pixel;
void main() { pixel = texelFetch(layer, ivec2(gl_FragCoord.xy), 0); })";

/// Rectangles given in pixels.
constexpr auto PartsVertexShader = R"(
uniform vec2 surfaceSize;
layout(location = 0) in vec2 corner;
void main() { gl_Position = vec4(corner / surfaceSize * 2.0 - 1.0, 0.0, 1.0); })";

constexpr auto RestoringFragmentShader = R"(
uniform sampler2D layer;
uniform highp sampler2D depths;
out vec4 pixel;
void main() {
    ivec2 at = ivec2(gl_FragCoord.xy);
    pixel = texelFetch(layer, at, 0);
    gl_FragDepth = texelFetch(depths, at, 0).r;
})";

} // namespace

LayerBlender::LayerBlender()
    : _code(CoveringVertexShader, LayerFragmentShader),
      _restoring(PartsVertexShader, RestoringFragmentShader),
      _depths(_restoring.Uniform("depths")),
      _surfaceSize(_restoring.Uniform("surfaceSize")),
      _parts(sizeof(glm::vec2), {{2, VertexAttribute::Type::Float, 0}}, VertexArray::Usage::EveryFrame),
      _noVertices(GlName::Make<glGenVertexArrays, glDeleteVertexArrays>()) {}

void LayerBlender::Blend(const Texture& layer, std::span<const PixelRect> parts) const {
    if (parts.empty()) return;
    _code.Use();
    glActiveTexture(GL_TEXTURE0);
    layer.Bind();
    glBindVertexArray(_noVertices);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    for (const auto& [low, high] : parts) {
        glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

void LayerBlender::Restore(const Texture& picture, const Texture& depths, std::span<const PixelRect> parts) {
    if (parts.empty()) return;
    _corners.clear();
    _indices.clear();
    for (const auto& [low, high] : parts) {
        const auto first = static_cast<std::uint32_t>(_corners.size());
        _corners.insert(_corners.end(), {glm::vec2(low), {high.x, low.y}, glm::vec2(high), {low.x, high.y}});
        _indices.insert(_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    _parts.Upload(std::as_bytes(std::span(_corners)), _indices);
    _restoring.Use();
    Shader::Set(_depths, 1);
    Shader::Set(_surfaceSize, glm::vec2(picture.Size()));
    glActiveTexture(GL_TEXTURE1);
    depths.Bind();
    glActiveTexture(GL_TEXTURE0);
    picture.Bind();
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    // Depths are only written where the test is on.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);
    glDepthMask(GL_TRUE);
    _parts.Draw();
    glDisable(GL_DEPTH_TEST);
}

} // namespace wardwell
