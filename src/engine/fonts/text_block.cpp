/*
 * Lays UTF-8 text out along one endless line of letters, then cuts that line into rows. Set asks
 * the font for every measure, and Break works only from the stored positions, so it can run again
 * for another width without the font. Lines hold letter indices, so those of an earlier Break no
 * longer fit after Set.
 */
#include "engine/fonts/text_block.h"

#include <utf8proc.h>

#include <algorithm>

#include "engine/fonts/font.h"

namespace wardwell {

void TextBlock::Set(Font& font, std::string_view utf8) {
    constexpr char32_t replacement = 0xfffd;
    _letters.clear();
    float pen = 0;
    while (!utf8.empty()) {
        utf8proc_int32_t decoded = 0;
        const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(utf8.data()),
                                             static_cast<utf8proc_ssize_t>(utf8.size()), &decoded);
        // A malformed sequence gives up one byte and becomes one replacement character, so the
        // loop advances on every input.
        utf8.remove_prefix(length > 0 ? length : 1);
        char32_t character = length > 0 ? static_cast<char32_t>(decoded) : replacement;
        if (character == '\t') character = ' ';
        if (character < ' ' && character != '\n') continue;

        if (!_letters.empty()) pen += font.Kerning(_letters.back().Character, character);
        _letters.push_back({character, pen, pen + font.Advance(character)});
        pen = _letters.back().To;
    }
}

glm::vec2 TextBlock::Break(float width) {
    // A box made to fit a line must not wrap it over a rounding error.
    constexpr float tolerance = .01f;
    _lines.clear();
    std::size_t first = 0, lastSpace = 0;
    float widest = 0;
    const auto endLine = [&](std::size_t end) {
        _lines.push_back({first, end, WidthOf(first, end)});
        widest = std::max(widest, _lines.back().Width);
        // The space or line feed at `end` belongs to neither line: a break at letter 5 starts the
        // next line at 6.
        first = end + 1;
    };
    // With letters .5 wide and a width of 1.5, "ab cd" reaches 2 at the c, so the line ends at the
    // space, 1 wide.
    for (std::size_t i = 0; i < _letters.size(); ++i) {
        if (_letters[i].Character == '\n')
            endLine(i);
        else if (_letters[i].Character == ' ')
            lastSpace = i;
        else if (lastSpace > first && WidthOf(first, i + 1) > width + tolerance)
            endLine(lastSpace);
    }
    // What is left forms the last line, so even an empty text is one line high.
    endLine(_letters.size());
    return {widest, static_cast<float>(_lines.size()) * LineHeight};
}

float TextBlock::WidthOf(std::size_t first, std::size_t end) const {
    return end > first ? _letters[end - 1].To - _letters[first].From : 0;
}

} // namespace wardwell
