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
        for (ScreenTiles* tiles : {&Picture, &Steady, &Whole, &Interface, &Composed, &Layered, &Occupied})
            tiles->Reset(size);
        return true;
    }
    /// Everything is drawn again in the next frame.
    void MarkAll() {
        for (ScreenTiles* tiles : {&Picture, &Steady, &Interface, &Composed}) tiles->MarkAll();
    }

private:
    glm::ivec2 _size{-1};
};

} // namespace wardwell
