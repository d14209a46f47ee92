/*
 * Turns a string into lines of letters, finds the size at which they fit, and paints them in up to
 * three passes. A changed text only marks the block as stale; Block rebuilds it when it is next
 * needed. FitInto leaves the block broken into lines for the size that it answers, and
 * NaturalHeight and PaintLetters read those lines, so it has to run before them.
 */
#include "engine/canvas/label.h"

#include "engine/canvas/canvas_fields.h"
#include "engine/canvas/rect.h"
#include "engine/fonts/font.h"
#include "engine/painting/painter.h"

namespace wardwell {

void ReadValue(const Json& json, FontWeight& value, ReadContext&) {
    ReadName(json, value, {"regular", "semibold", "bold", "extrabold"});
}

Label::Label(FontLibrary& fonts) : _fonts(fonts), _weight(FontWeight::Bold) {}

void Label::Read(FieldReader& read) {
    read("text", _text)("size", Size)("weight", _weight)("color", _tint)("wrap", Wraps)("shrink", Shrink);
    read("outline", Border)("shadow", Shade);
    ReadAlignment(read, "align", Align);
    // FitInto divides by the size, and both values together form the floor at which its search
    // ends.
    if (Size <= 0 || Shrink <= 0) throw JsonError("size and shrink must be above 0");
}

void Label::SetText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    _blockStale = true;
}

TextBlock& Label::Block() {
    if (std::exchange(_blockStale, false)) _block.Set(_fonts.Get(_weight), _text);
    return _block;
}

float Label::FittedSize() {
    GetRect().LayOutNow();
    return FitInto(GetRect().Inside().Size());
}

// Tries sizes from the largest down, each 5% smaller. With a size of 40 and a shrink of .4 these
// are 40, 38, 36.1 and so on down to 16, which is answered even if the text still sticks out.
// Break measures in multiples of the font size, hence the division and multiplication by size.
float Label::FitInto(Vec2 room) {
    for (float size = Size;; size = std::max(size * .95f, Size * Shrink)) {
        // The spacing above the first line and below the last may stick out.
        const Vec2 ink =
            Block().Break(Wraps ? room.x / size : TextBlock::Unlimited) - Vec2(.01f, TextBlock::LineHeight - .99f);
        if ((ink.x * size <= room.x && ink.y * size <= room.y) || size <= Size * Shrink) return size;
    }
}

float Label::NaturalWidth(Rect&) {
    return Block().Break(TextBlock::Unlimited).x * Size;
}

float Label::NaturalHeight(Rect&, float innerWidth) {
    // The height is unlimited here, so only the width can make the text shrink.
    const float size = FitInto({innerWidth, TextBlock::Unlimited});
    const auto lines = static_cast<float>(_block.Lines().size());
    // Never less than one line at full size, so an empty label keeps its height.
    return TextBlock::LineHeight * std::max(lines * size, Size);
}

void Label::Paint(Painter& painter, const Rect& rect) {
    if (_text.empty()) return;
    const float size = FitInto(rect.Inside().Size());
    // Outline and shadow shrink with the letters: at size 20 of 40, an outline of 4 is drawn 2
    // wide.
    const float shrunk = size / Size, border = Border.Width * shrunk;
    // Pass by pass, so that no letter's outline covers its neighbour.
    if (Shade.Tint.A > 0)
        PaintLetters(painter, rect, {size, Shade.Tint, border, Shade.Blur * shrunk}, Shade.Offset * shrunk);
    if (border > 0) PaintLetters(painter, rect, {size, Border.Tint, border}, {});
    PaintLetters(painter, rect, {size, _tint}, {});
}

void Label::PaintLetters(Painter& painter, const Rect& rect, const GlyphStroke& stroke, Vec2 offset) {
    Font& font = _fonts.Get(_weight);
    const Pen& pen = rect.GetPen();
    const Area inside = rect.Inside();
    const float lineHeight = TextBlock::LineHeight * stroke.Size;
    const float top = inside.Place({0, lineHeight * static_cast<float>(_block.Lines().size())}, Align).Max.y;
    // Centres the height of a capital letter within the line.
    float baseline = top - (lineHeight + Font::CapHeight * stroke.Size) / 2;
    for (const TextBlock::Line& line : _block.Lines()) {
        // The offset is added after snapping, so a shadow keeps its exact distance from the
        // letters.
        const Vec2 start = pen.Snap(Vec2(inside.Place({line.Width * stroke.Size, 0}, Align).Min.x, baseline)) + offset;
        for (std::size_t i = line.First; i < line.End; ++i) {
            const TextBlock::Letter& letter = _block.Letters()[i];
            // Counted from the line's first letter, so that each line starts at 0.
            const float advance = (letter.From - _block.Letters()[line.First].From) * stroke.Size;
            painter.Glyph(pen, font.Shape(letter.Character), start + Vec2(advance, 0), stroke);
        }
        baseline -= lineHeight;
    }
}

} // namespace wardwell
