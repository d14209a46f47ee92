#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/graphics/texture.h"
#include "engine/painting/area.h"

namespace wardwell {

class Sprite;
struct GlyphShape;

/// Keeps glyphs and pictures side by side on a few large textures, so that they can be drawn in one batch.
class Atlas {
public:
    /// Where a bitmap is kept.
    struct Region {
        const Texture* Page = nullptr;
        /// Texture coordinates of its bottom left and top right corners.
        Area Corners;
    };

    const Region& Find(const GlyphShape& glyph);
    const Region& Find(const Sprite& sprite, glm::ivec2 size);
    /// Starts afresh once too much has piled up, as after many window sizes. It invalidates all regions.
    void Tidy();

private:
    /// A row of bitmaps of about one height.
    struct Shelf {
        Texture* Page;
        glm::ivec2 Next;
        int Height;
    };

    Region Store(const Bitmap& bitmap);
    Shelf& ShelfFor(glm::ivec2 size);

    std::vector<std::unique_ptr<Texture>> _pages;
    std::vector<Shelf> _shelves;
    Texture* _openPage = nullptr;
    int _openPageUsed = 0;
    std::unordered_map<const GlyphShape*, Region> _glyphs;
    std::map<std::tuple<const Sprite*, int, int>, Region> _sprites;
};

} // namespace wardwell
