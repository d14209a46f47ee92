#pragma once

#include <functional>
#include <optional>
#include <span>

#include "engine/graphics/render_target.h"
#include "engine/painting/area.h"

namespace wardwell {

class LayerBlender;
struct KeptTiles;

/// The interface over the world, which is kept with the world's picture.
struct Overlay {
    /// Where it may differ from what it drew in the last frame, in pixels.
    std::span<const Area> Changes;
    /// Where it draws anything at all, in pixels.
    std::span<const Area> Extents;
    /// Draws it onto the bound surface, but only within the parts.
    std::function<void(std::span<const PixelRect> parts)> Draw;
};

/// Puts the picture on the screen together from the world's and the interface's. The interface keeps a layer of its
/// own, drawn again only where it changed, so that what moves beneath it costs it nothing; the layer is laid over the
/// world wherever either changed and the interface draws anything, and wherever it draws anything when the world's
/// picture is brought back whole. While the interface changes nearly everywhere, its layer goes straight onto the
/// screen over a copy of the world's picture, which then needs no more than the world's own changes.
class ScreenComposer {
public:
    /// For the screen of that size; needs a graphics context.
    void Resize(glm::ivec2 size);
    /// Shows the world's picture, drawn again within `worldParts`, with the overlay over it; returns the share of the
    /// screen where the interface was drawn again. Leaves the screen bound.
    float Compose(const RenderTarget& world, std::span<const PixelRect> worldParts, bool wholeWorld,
                  const Overlay& overlay, KeptTiles& tiles, const LayerBlender& blender);
    /// Lays the overlay, drawn whole on a layer that keeps nothing, over the resolved picture of `world`, and leaves
    /// that picture bound.
    void ComposePlainly(const RenderTarget& world, const Overlay& overlay, const LayerBlender& blender);

private:
    std::optional<RenderTarget> _layer, _plainLayer;
    /// Whether the world's picture holds the world alone, as the layer was last laid straight onto the screen.
    bool _pictureIsWorld = false;
};

} // namespace wardwell
