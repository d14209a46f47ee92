#include "engine/pictures/sprite.h"

#include <SDL2/SDL_image.h>

#include <glm/common.hpp>
#include <memory>

#include "base/error.h"

namespace wardwell {
namespace {

auto OpenBytes(const std::string& bytes) {
    return std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>(
        SDL_RWFromConstMem(bytes.c_str(), static_cast<int>(bytes.size()) + 1), &SDL_RWclose);
}

} // namespace

Sprite::Sprite(std::string path, Format format, std::string bytes) : _path(std::move(path)) {
    const bool drawn = format == Format::Svg;
    try {
        // The decoder leaks when it gives up on a text that holds no whole drawing.
        if (drawn && bytes.find("</svg>") == std::string::npos) throw Error("it is no complete SVG");
        _natural = Bitmap::Take((drawn ? IMG_LoadSVG_RW : IMG_LoadPNG_RW)(OpenBytes(bytes).get()));
        if (_natural.Pixels.empty()) throw Error("it has no size");
    } catch (const Error& error) {
        throw Error("The picture " + _path + (drawn ? ".svg" : ".png") + " is broken: " + error.what());
    }
    if (drawn) {
        _drawing = std::move(bytes);
        _natural.Pixels = std::vector<std::uint8_t>();
    } else {
        _natural.Premultiply();
    }
}

Bitmap Sprite::Rasterise(glm::ivec2 size) const {
    if (_drawing.empty()) return _natural.Shrunk(glm::min(size, _natural.Size));
    // The decoder keeps the drawing's proportions, so ask for the side that needs more detail and let it find the
    // other.
    const bool byWidth = size.x * _natural.Size.y >= size.y * _natural.Size.x;
    auto bitmap =
        Bitmap::Take(IMG_LoadSizedSVG_RW(OpenBytes(_drawing).get(), byWidth ? size.x : 0, byWidth ? 0 : size.y));
    bitmap.Premultiply();
    // Stretching leaves one side far too long; a single spare pixel is only the decoder rounding up.
    const bool stretched = bitmap.Size.x > size.x + 1 || bitmap.Size.y > size.y + 1;
    return stretched ? bitmap.Shrunk(glm::min(size, bitmap.Size)) : bitmap;
}

} // namespace wardwell
