/*
 * Turns hex text into four float channels and blends two colours channel by channel, holding no
 * state.
 */
#include "engine/scene/color.h"

#include <array>
#include <cmath>
#include <string>

#include "base/error.h"
#include "base/text.h"

namespace wardwell {

Color Color::Parse(std::string_view text) {
    const std::string_view digits = text.starts_with('#') ? text.substr(1) : std::string_view();
    // Above four digits each channel takes two. Five digits then give a count of 2 and seven leave
    // one over, so both are refused below, as is text without #, which yields no digits.
    const std::size_t width = digits.size() > 4 ? 2 : 1;
    const std::size_t count = digits.size() / width;
    if (count < 3 || count > 4 || digits.size() % width != 0 ||
        digits.find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos)
        throw FormatError("expected a colour such as #40c080, found " + Quote(text));

    std::array<float, 4> channels{1, 1, 1, 1};
    for (std::size_t index = 0; index < count; ++index) {
        const int value = std::stoi(std::string(digits.substr(index * width, width)), nullptr, 16);
        // Dividing by the largest value of the width makes f and ff both give 1.
        channels[index] = static_cast<float>(value) / (width == 2 ? 255.f : 15.f);
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

Color Mix(const Color& from, const Color& to, float share) {
    return {std::lerp(from.R, to.R, share), std::lerp(from.G, to.G, share), std::lerp(from.B, to.B, share),
            std::lerp(from.A, to.A, share)};
}

} // namespace wardwell
