#pragma once

#include "engine/screen/screen_tiles.h"

namespace wardwell {

/// Where each of the pictures kept of the screen is out of date.
struct KeptTiles {
    /// The world's picture.
    ScreenTiles Picture;
    /// The first camera's steady calls alone.
    ScreenTiles Steady;
    /// Where the world is drawn again whole, every call in its order, and not over the steady picture.
    ScreenTiles Whole;
    /// The interface's own layer.
    ScreenTiles Interface;
    /// Where the picture on the screen is put together again, from the world's and the interface's.
    ScreenTiles Composed;
    /// Where the interface is laid over the world: what is put together again where it draws anything.
    ScreenTiles Layered, Occupied;

    /// Starts again for a screen of another size, with every tile out of date; returns whether it had another.
    bool Resize(glm::ivec2 size) {
        if (size == _size) return false;
        _size = size;
        for (ScreenTiles* tiles : {&Picture, &Steady, &Whole}) tiles->Reset(size, WorldTile);
        for (ScreenTiles* tiles : {&Interface, &Composed, &Layered, &Occupied}) tiles->Reset(size, InterfaceTile);
        return true;
    }
    /// Everything is drawn again in the next frame.
    void MarkAll() {
        for (ScreenTiles* tiles : {&Picture, &Steady, &Interface, &Composed}) tiles->MarkAll();
    }

private:
    /// What changes in the world is mostly figures, which tiles half as high as wide fit closer. The interface is
    /// drawn again a part at a time, each with the layers of panels and text over it, so fewer and larger parts cost it
    /// less. Narrower tiles cost the driver more than they save.
    static constexpr glm::ivec2 WorldTile{32, 16}, InterfaceTile{32, 32};

    glm::ivec2 _size{-1};
};

} // namespace wardwell
