/*
 * Draws one large triangle, cut down by the scissor, whose fragments fetch the texel at their own
 * pixel position. The picture must therefore line up with the bound surface from the bottom left.
 * Blend lays colours over what is there, while Restore overwrites colour and depth. Both leave
 * their program and the empty vertex array bound and culling off.
 */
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

// Without the written depth, each pixel would get the flat depth of the triangle.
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

// The `layer` samplers are never set: a uniform starts at 0, which is the texture unit where both
// methods bind the picture. `_restoring` must be built before `_depths`, which is looked up in it.
LayerBlender::LayerBlender()
    : _code(CoveringVertexShader, LayerFragmentShader),
      _restoring(CoveringVertexShader, RestoringFragmentShader),
      _depths(_restoring.Uniform("depths")),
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
    // The colours already contain their alpha, so they are added whole: half-transparent white is
    // .5 in all channels and turns black into .5.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    for (const auto& [low, high] : parts) {
        glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
        // Corners at (-1, -1), (3, -1) and (-1, 3) enclose the whole square from -1 to 1.
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

void LayerBlender::Restore(const Texture& picture, const Texture& depths, const PixelRect& part) const {
    _restoring.Use();
    Shader::Set(_depths, 1);
    glActiveTexture(GL_TEXTURE1);
    depths.Bind();
    // Unit 0 comes last so that it stays active, as Texture::Bind binds to whichever unit is.
    glActiveTexture(GL_TEXTURE0);
    picture.Bind();
    glBindVertexArray(_noVertices);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // Depths are only written where the test is on.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);
    glDepthMask(GL_TRUE);
    glEnable(GL_SCISSOR_TEST);
    glScissor(part.Min.x, part.Min.y, part.Max.x - part.Min.x, part.Max.y - part.Min.y);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDisable(GL_DEPTH_TEST);
}

} // namespace wardwell
