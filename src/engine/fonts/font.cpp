#include "engine/fonts/font.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <glm/common.hpp>

#include "base/error.h"
#include "engine/fonts/distance_field.h"

namespace wardwell {
namespace {

// The library rounds metrics to whole pixels, so measure on a face that is far larger than any we draw.
constexpr int MeasuringSize = 1024;
constexpr int DrawingSize = 128;

/// Cuts a bitmap down to its ink; `corner` receives where the result began.
Bitmap CropToInk(const Bitmap& bitmap, glm::ivec2& corner) {
    glm::ivec2 end(0);
    corner = bitmap.Size;
    for (int y = 0; y < bitmap.Size.y; ++y) {
        for (int x = 0; x < bitmap.Size.x; ++x) {
            if (bitmap.At(x, y)[3] == 0) continue;
            corner = {std::min(corner.x, x), std::min(corner.y, y)};
            end = {std::max(end.x, x + 1), y + 1};
        }
    }
    Bitmap ink(glm::max(end - corner, 0));
    for (int y = 0; y < ink.Size.y; ++y) std::copy_n(bitmap.At(corner.x, corner.y + y), ink.Size.x * 4, ink.At(0, y));
    return ink;
}

} // namespace

Font::Font(const std::string& file) : _measuring(Open(file, MeasuringSize)), _drawing(Open(file, DrawingSize)) {}

Font::Face Font::Open(const std::string& file, int size) {
    // The library counts its users; each face is one of them.
    if (TTF_Init() != 0) throw Error(std::string("Cannot start the font library: ") + SDL_GetError());
    Face face(TTF_OpenFont(file.c_str(), size), [](TTF_Font* font) {
        TTF_CloseFont(font);
        TTF_Quit();
    });
    if (!face) {
        TTF_Quit();
        throw Error("Cannot open the font " + file);
    }
    TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
}

float Font::Advance(char32_t character) {
    const auto [entry, isNew] = _advances.try_emplace(character);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(_measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = static_cast<float>(advance) / MeasuringSize;
    }
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) const {
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(_measuring.get(), left, right)) / MeasuringSize;
}

const GlyphShape& Font::Shape(char32_t character) {
    const auto [entry, isNew] = _shapes.try_emplace(character);
    GlyphShape& shape = entry->second;
    if (!isNew) return shape;

    SDL_Surface* surface = TTF_RenderGlyph32_Blended(_drawing.get(), character, {255, 255, 255, 255});
    if (!surface) return shape; // A character of no width.
    glm::ivec2 corner;
    const Bitmap ink = CropToInk(Bitmap::Take(surface), corner);
    if (ink.Pixels.empty()) return shape;

    // The surface is a whole line high, and grows to hold ink that sticks out of the line or lies left of the pen.
    int left = 0, top = 0;
    TTF_GlyphMetrics32(_drawing.get(), character, &left, nullptr, nullptr, &top, nullptr);
    const glm::vec2 inkTopLeft(corner.x + std::min(left, 0), std::max(TTF_FontAscent(_drawing.get()), top) - corner.y);
    shape.Field = HalfSizeDistanceField(ink, static_cast<int>(GlyphShape::Reach * DrawingSize / 2));
    shape.Size = glm::vec2(shape.Field.Size) * (2.f / DrawingSize);
    shape.Offset = inkTopLeft / float{DrawingSize} + glm::vec2(-GlyphShape::Reach, GlyphShape::Reach - shape.Size.y);
    return shape;
}

Font& FontLibrary::Get(FontWeight weight) {
    constexpr const char* names[] = {"Regular", "Semibold", "Bold", "ExtraBold"};
    const auto index = static_cast<std::size_t>(weight);
    if (!_fonts[index])
        _fonts[index] = std::make_unique<Font>(std::string(WARDWELL_FONT_DIR "/OpenSans-") + names[index] + ".ttf");
    return *_fonts[index];
}

} // namespace wardwell
