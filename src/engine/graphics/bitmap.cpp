/*
 * Moves pixels between SDL surfaces and tightly packed RGBA bytes, and alters them there. Every
 * surface is held by OwnSurface, which turns a null one into an Error and frees the others even
 * when a later step throws.
 */
#include "engine/graphics/bitmap.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

#include "base/error.h"

namespace wardwell {
namespace {

using OwnedSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

OwnedSurface OwnSurface(SDL_Surface* surface) {
    if (!surface) throw Error(SDL_GetError());
    return {surface, &SDL_FreeSurface};
}

} // namespace

Bitmap::Bitmap(glm::ivec2 size) : Size(size), Pixels(static_cast<std::size_t>(size.x) * size.y * 4) {}

Bitmap Bitmap::Take(SDL_Surface* surface) {
    // The inner owner is a temporary that lives until the conversion is over, so the source is
    // freed whether or not that succeeds.
    const auto rgba = OwnSurface(SDL_ConvertSurfaceFormat(OwnSurface(surface).get(), SDL_PIXELFORMAT_RGBA32, 0));
    Bitmap bitmap({rgba->w, rgba->h});
    // A surface may pad its rows, so its pitch can exceed the width times 4 and the rows are
    // copied singly. The width test keeps At from indexing an empty vector.
    for (int y = 0; y < rgba->h && rgba->w > 0; ++y)
        std::memcpy(bitmap.At(0, y), static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch, rgba->w * 4);
    return bitmap;
}

void Bitmap::Premultiply() {
    // Adding 127 rounds to the nearest value: 102 at alpha 199 is 79.6 and is stored as 80.
    for (auto *pixel = Pixels.data(), *end = pixel + Pixels.size(); pixel != end; pixel += 4)
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
}

Bitmap Bitmap::Shrunk(glm::ivec2 size) const {
    Bitmap result(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // The start is rounded down and the end up, so no source pixel is left out, and
            // neighbours may share one. Shrinking 5 columns to 2 averages columns 0 to 2 and 2 to
            // 4.
            const glm::ivec2 from = glm::ivec2(x, y) * Size / size;
            const glm::ivec2 to = (glm::ivec2(x + 1, y + 1) * Size + size - 1) / size;
            std::array<int, 4> sum{};
            for (int row = from.y; row < to.y; ++row)
                for (int column = from.x; column < to.x; ++column)
                    for (int channel = 0; channel < 4; ++channel) sum[channel] += At(column, row)[channel];
            const int count = (to.x - from.x) * (to.y - from.y);
            for (int channel = 0; channel < 4; ++channel) result.At(x, y)[channel] = sum[channel] / count;
        }
    }
    return result;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    // The surface borrows the pixels, and freeing it leaves them alone. Saving only reads them,
    // which is what permits the const_cast.
    const auto surface = OwnSurface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(Pixels.data()), Size.x,
                                                                       Size.y, 32, Size.x * 4, SDL_PIXELFORMAT_RGBA32));
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw Error("Cannot write " + file.string() + ": " + SDL_GetError());
}

} // namespace wardwell
