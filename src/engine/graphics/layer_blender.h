#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <span>
#include <vector>

#include "engine/graphics/gl_name.h"
#include "engine/graphics/render_target.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/vertex_array.h"

namespace wardwell {

/// Lays a picture of premultiplied colours over the bound surface of its size, pixel for pixel, or puts one back on it
/// with its depths.
class LayerBlender {
public:
    LayerBlender();

    /// Only within the parts; leaves blending and the scissor test off.
    void Blend(const Texture& layer, std::span<const PixelRect> parts) const;
    /// Replaces the colour and depth of every sample within the parts by those of its pixel in the pictures, all in one
    /// drawing; leaves the depth test off.
    void Restore(const Texture& picture, const Texture& depths, std::span<const PixelRect> parts);

private:
    Shader _code, _restoring;
    int _depths, _surfaceSize;
    /// The corners of the parts to restore, in pixels.
    VertexArray _parts;
    std::vector<glm::vec2> _corners;
    std::vector<std::uint32_t> _indices;
    /// Draws without vertices, which a context still needs an array for.
    GlName _noVertices;
};

} // namespace wardwell
