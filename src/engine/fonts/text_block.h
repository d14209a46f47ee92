#pragma once

#include <glm/vec2.hpp>
#include <limits>
#include <string_view>
#include <vector>

namespace wardwell {

class Font;

/// A text measured once, which can then be broken into lines of any width. Lengths are in ems.
class TextBlock {
public:
    static constexpr float LineHeight = 1.25f;
    static constexpr float Unlimited = std::numeric_limits<float>::infinity();

    struct Letter {
        char32_t Character;
        /// Where it starts and ends if the whole text stood on one line.
        float From, To;
    };
    struct Line {
        std::size_t First, End;
        float Width;
    };

    void Set(Font& font, std::string_view utf8);

    /// Breaks at line feeds and, to stay within `width`, at spaces. A word that is wider than that sticks out.
    /// Returns the size of the block.
    glm::vec2 Break(float width);

    const std::vector<Letter>& Letters() const { return _letters; }
    /// As of the last `Break`.
    const std::vector<Line>& Lines() const { return _lines; }

private:
    float WidthOf(std::size_t first, std::size_t end) const;

    std::vector<Letter> _letters;
    std::vector<Line> _lines;
};

} // namespace wardwell
