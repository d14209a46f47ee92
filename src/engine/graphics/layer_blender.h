#pragma once

#include <span>

#include "engine/graphics/gl_name.h"
#include "engine/graphics/render_target.h"
#include "engine/graphics/shader.h"

namespace wardwell {

/// Lays a picture of premultiplied colours over the bound surface of its size, pixel for pixel, or puts one back on it
/// with its depths.
class LayerBlender {
public:
    LayerBlender();

    /// Only within the parts; leaves blending and the scissor test off.
    void Blend(const Texture& layer, std::span<const PixelRect> parts) const;
    /// Replaces the colour and depth of every sample within the part by those of its pixel in the pictures; leaves the
    /// scissor test on, and the depth test off.
    void Restore(const Texture& picture, const Texture& depths, const PixelRect& part) const;

private:
    Shader _code, _restoring;
    int _depths;
    /// Draws without vertices, which a context still needs an array for.
    GlName _noVertices;
};

} // namespace wardwell
