#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/graphics/bitmap.h"

struct _TTF_Font;

namespace wardwell {

enum class FontWeight { Regular, Semibold, Bold, ExtraBold };

/// The outline of one character as a distance field, which draws sharply at any size. Lengths are in ems.
struct GlyphShape {
    /// How far outside the outline the field reaches, and so the limit for outlines and blur.
    static constexpr float Reach = 12.f / 64;

    /// Empty for a character without ink.
    Bitmap Field;
    /// The field's bottom left corner, from the pen on the baseline.
    glm::vec2 Offset{0};
    glm::vec2 Size{0};
};

/// One weight of the game's typeface. Lengths are in ems; nothing here needs a graphics context.
class Font {
public:
    /// The height of a capital letter. Text is centred by it, which is where the eye looks for the middle.
    static constexpr float CapHeight = .714f;

    explicit Font(const std::string& file);

    float Advance(char32_t character);
    float Kerning(char32_t left, char32_t right) const;
    const GlyphShape& Shape(char32_t character);

private:
    using Face = std::unique_ptr<_TTF_Font, void (*)(_TTF_Font*)>;

    static Face Open(const std::string& file, int size);

    Face _measuring, _drawing;
    std::unordered_map<char32_t, float> _advances;
    std::unordered_map<char32_t, GlyphShape> _shapes;
};

/// Opens each weight of the typeface when it is first asked for.
class FontLibrary {
public:
    Font& Get(FontWeight weight);

private:
    std::array<std::unique_ptr<Font>, 4> _fonts;
};

} // namespace wardwell
