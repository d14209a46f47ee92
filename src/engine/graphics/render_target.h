#pragma once

#include <optional>
#include <span>

#include "engine/graphics/bitmap.h"
#include "engine/graphics/texture.h"

namespace wardwell {

/// Pixels from `Min` up to `Max`, counted from the bottom left.
struct PixelRect {
    glm::ivec2 Min{0}, Max{0};
};

/// An off-screen surface with colour, depth and stencil, whose picture ends up in a texture (bottom row first).
class RenderTarget {
public:
    /// More than one sample smooths edges; the device's limit applies. One that `keepsDepths` resolves them too, into
    /// a texture of their own, where each pixel holds the depth of one of its samples; it has no stencil.
    explicit RenderTarget(glm::ivec2 size, int samples = 1, bool keepsDepths = false);

    /// Sends drawing here and sets the viewport.
    void Bind() const;
    /// Brings what was drawn into the texture. Call it after drawing; it leaves the binding undefined.
    void Resolve() const;
    /// The same for only those parts, leaving the rest of the texture as it was.
    void Resolve(std::span<const PixelRect> parts) const;
    /// Sends drawing straight into the texture and sets the viewport, to draw over the resolved picture.
    void BindPicture() const;
    /// Copies those parts of the resolved picture onto the screen, which is of its size, and leaves the screen bound.
    void CopyToScreen(glm::ivec2 screenSize, std::span<const PixelRect> parts) const;
    /// Whether the context copies samples between surfaces, as one of version 3.2 does.
    static bool CanCopySamples();
    /// Copies the samples of those parts, each as it is, with its depth and stencil, into a surface of the same size
    /// and samples; neither may keep depths. Only where the context `CanCopySamples`.
    void CopySamples(const RenderTarget& to, std::span<const PixelRect> parts) const;

    const Texture& Picture() const { return _picture; }
    /// Only for one that keeps them.
    const Texture& Depths() const { return *_depths; }
    glm::ivec2 Size() const { return _picture.Size(); }

private:
    Texture _picture;
    std::optional<Texture> _depths;
    GlName _frame, _sampledFrame, _sampledColor, _depth;
};

/// Sends drawing to the screen and sets the viewport.
void BindScreen(glm::ivec2 size);
/// The pixels of the surface that is bound, made opaque.
Bitmap ReadPixels(glm::ivec2 size);

} // namespace wardwell
