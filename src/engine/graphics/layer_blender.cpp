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

} // namespace

LayerBlender::LayerBlender()
    : _code(CoveringVertexShader, LayerFragmentShader),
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

} // namespace wardwell
