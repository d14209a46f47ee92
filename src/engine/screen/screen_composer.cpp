#include "engine/screen/screen_composer.h"

#include <utility>

#include "engine/graphics/gl.h"
#include "engine/graphics/layer_blender.h"
#include "engine/screen/kept_tiles.h"

namespace wardwell {
namespace {

void ClearParts(std::span<const PixelRect> parts) {
    glEnable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    for (const PixelRect& part : parts) {
        glScissor(part.Min.x, part.Min.y, part.Max.x - part.Min.x, part.Max.y - part.Min.y);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
}

} // namespace

void ScreenComposer::Resize(glm::ivec2 size) {
    _layer.emplace(size);
    _plainLayer.reset();
    _pictureIsWorld = false;
}

float ScreenComposer::Compose(const RenderTarget& world, std::span<const PixelRect> worldParts, bool wholeWorld,
                              const Overlay& overlay, KeptTiles& tiles, const LayerBlender& blender) {
    for (const Area& change : overlay.Changes) tiles.Interface.Mark(change);
    const std::span<const PixelRect> overlaid = tiles.Interface.TakeParts();
    _layer->Bind();
    ClearParts(overlaid);
    overlay.Draw(overlaid);

    for (const PixelRect& part : worldParts) tiles.Composed.Mark({Vec2(part.Min), Vec2(part.Max) - 0.5f});
    if (wholeWorld) tiles.Composed.MarkAll();
    // Where the interface draws nothing, the world's picture is all there is.
    tiles.Occupied.MarkNone();
    for (const Area& extent : overlay.Extents) tiles.Occupied.Mark(extent);
    const PixelRect screen{{0, 0}, world.Size()};
    if (tiles.Interface.TookWhole()) {
        // The layer, drawn again everywhere as while a window eases in, is laid wherever the interface draws anything
        // in any case: it goes straight onto the screen, over a copy of the world's picture. So the picture holds the
        // world alone, and needs bringing up to date only where the world changed.
        if (!std::exchange(_pictureIsWorld, true)) tiles.Composed.MarkAll();
        world.Resolve(tiles.Composed.TakeParts());
        world.CopyToScreen(world.Size(), {&screen, 1});
        tiles.Layered = tiles.Occupied;
        blender.Blend(_layer->Picture(), tiles.Layered.TakeParts());
        return tiles.Interface.TakenShare();
    }

    for (const PixelRect& part : overlaid) tiles.Composed.Mark({Vec2(part.Min), Vec2(part.Max) - 0.5f});
    tiles.Layered = tiles.Composed;
    const std::span<const PixelRect> composed = tiles.Composed.TakeParts();
    // The world's picture, brought back whole or holding the world alone, lacks the interface also where neither
    // changed.
    const bool pictureWasWorld = std::exchange(_pictureIsWorld, false);
    if (tiles.Composed.TookWhole() || pictureWasWorld) tiles.Layered.MarkAll();
    tiles.Layered.KeepOnly(tiles.Occupied);
    world.Resolve(composed);
    world.BindPicture();
    blender.Blend(_layer->Picture(), tiles.Layered.TakeParts());
    world.CopyToScreen(world.Size(), {&screen, 1});
    return tiles.Interface.TakenShare();
}

void ScreenComposer::ComposePlainly(const RenderTarget& world, const Overlay& overlay, const LayerBlender& blender) {
    const PixelRect whole{{0, 0}, world.Size()};
    if (!_plainLayer) _plainLayer.emplace(world.Size());
    _plainLayer->Bind();
    ClearParts({&whole, 1});
    overlay.Draw({&whole, 1});
    world.BindPicture();
    blender.Blend(_plainLayer->Picture(), {&whole, 1});
}

} // namespace wardwell
