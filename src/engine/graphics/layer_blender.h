#pragma once

#include <span>

#include "engine/graphics/gl_name.h"
#include "engine/graphics/render_target.h"
#include "engine/graphics/shader.h"

namespace wardwell {

/// Lays a picture of premultiplied colours over the bound surface of its size, pixel for pixel.
class LayerBlender {
public:
    LayerBlender();

    /// Only within the parts; leaves blending and the scissor test off.
    void Blend(const Texture& layer, std::span<const PixelRect> parts) const;

private:
    Shader _code;
    /// Draws without vertices, which a context still needs an array for.
    GlName _noVertices;
};

} // namespace wardwell
