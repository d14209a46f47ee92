/*
 * Packs glyphs and sprites into shared texture pages and remembers where each one went. Find looks
 * up an entry and, while its Page is still null, has Store add a rim and write the bitmap onto a
 * shelf that ShelfFor picks or opens. Once Tidy has dropped the pages, regions found earlier must
 * not be used.
 */
#include "engine/painting/atlas.h"

#include "engine/fonts/font.h"
#include "engine/pictures/sprite.h"

namespace wardwell {
namespace {

constexpr int AtlasPageSide = 2048;
constexpr std::size_t AtlasPageLimit = 6;

/// Repeats the outermost pixels once more, so that filtering at the edge never reaches a neighbour.
Bitmap WithRim(const Bitmap& bitmap) {
    Bitmap result(bitmap.Size + 2);
    for (int y = 0; y < result.Size.y; ++y) {
        const int row = std::clamp(y - 1, 0, bitmap.Size.y - 1);
        std::copy_n(bitmap.At(0, row), 4, result.At(0, y));
        std::copy_n(bitmap.At(0, row), bitmap.Size.x * 4, result.At(1, y));
        std::copy_n(bitmap.At(bitmap.Size.x - 1, row), 4, result.At(result.Size.x - 1, y));
    }
    return result;
}

} // namespace

const Atlas::Region& Atlas::Find(const GlyphShape& glyph) {
    Region& region = _glyphs[&glyph];
    if (!region.Page) region = Store(glyph.Field);
    return region;
}

const Atlas::Region& Atlas::Find(const Sprite& sprite, glm::ivec2 size) {
    // Leaves room for the rim: 2040 and a pixel on either side make 2042, within a page of 2048.
    size = glm::clamp(size, 1, AtlasPageSide - 8);
    Region& region = _sprites[{&sprite, size.x, size.y}];
    if (!region.Page) region = Store(sprite.Rasterise(size));
    return region;
}

void Atlas::Tidy() {
    if (_pages.size() > AtlasPageLimit) *this = {};
}

Atlas::Region Atlas::Store(const Bitmap& bitmap) {
    const Bitmap rimmed = WithRim(bitmap);
    Shelf& shelf = ShelfFor(rimmed.Size);
    shelf.Page->Write(shelf.Next, rimmed);
    // Steps over the rim. The region's Min takes the V of the bottom row, since an Area's Y runs
    // up while rows run down.
    const Vec2 page = shelf.Page->Size(), top = Vec2(shelf.Next + 1) / page, bottom = top + Vec2(bitmap.Size) / page;
    shelf.Next.x += rimmed.Size.x;
    return {shelf.Page, {{top.x, bottom.y}, {bottom.x, top.y}}};
}

Atlas::Shelf& Atlas::ShelfFor(glm::ivec2 size) {
    // Rounds up to a multiple of 16, so 33 becomes 48. A shelf may be up to a quarter taller: 64
    // also fits one of 80.
    const int height = (size.y + 15) / 16 * 16;
    for (Shelf& shelf : _shelves) {
        const bool snug = shelf.Height >= height && shelf.Height <= height + height / 4;
        if (snug && shelf.Next.x + size.x <= shelf.Page->Size().x) return shelf;
    }
    // A backdrop would crowd out everything else, so it gets a page to itself.
    if (size.y > AtlasPageSide / 3)
        return _shelves.emplace_back(Shelf{_pages.emplace_back(std::make_unique<Texture>(size)).get(), {0, 0}, size.y});

    if (!_openPage || _openPageUsed + height > AtlasPageSide) {
        _openPage = _pages.emplace_back(std::make_unique<Texture>(glm::ivec2(AtlasPageSide))).get();
        _openPageUsed = 0;
    }
    _openPageUsed += height;
    return _shelves.emplace_back(Shelf{_openPage, {0, _openPageUsed - height}, height});
}

} // namespace wardwell
