#pragma once

#include <string>

#include "engine/canvas/graphic.h"
#include "engine/fonts/text_block.h"

namespace wardwell {

class FontLibrary;
struct GlyphStroke;
enum class FontWeight;

/// Plain text that wraps at its rectangle's edge and shrinks until it fits.
class Label final : public Graphic {
public:
    float Size = 40;
    /// Where the text stands in the rectangle, and each line in the text.
    Vec2 Align{.5f};
    bool Wraps = true;
    /// The least share of `Size` that it may shrink to; 1 keeps the size.
    float Shrink = .4f;
    Outline Border;
    Shadow Shade;

    explicit Label(FontLibrary& fonts);
    void Read(FieldReader& read) override;
    Color GetColor() const override { return _tint; }
    void SetColor(Color color) override { _tint = color; }

    const std::string& Text() const { return _text; }
    /// Cheap when the text is the same as before.
    void SetText(std::string_view text);
    /// The size that it is drawn at in its rectangle.
    float FittedSize();

private:
    float NaturalWidth(Rect& rect) override;
    float NaturalHeight(Rect& rect, float innerWidth) override;
    void Paint(Painter& painter, const Rect& rect) override;

    TextBlock& Block();
    /// Breaks the lines for the largest size that fits the room, and answers that size.
    float FitInto(Vec2 room);
    void PaintLetters(Painter& painter, const Rect& rect, const GlyphStroke& stroke, Vec2 offset);

    FontLibrary& _fonts;
    FontWeight _weight;
    Color _tint{.16f, .22f, .32f, 1};
    std::string _text;
    TextBlock _block;
    bool _blockStale = true;
};

} // namespace wardwell
