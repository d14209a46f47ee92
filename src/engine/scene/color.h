#pragma once

#include <string_view>

namespace wardwell {

/// A colour with straight alpha, each channel from 0 to 1; white unless told otherwise.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    /// Reads "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa"; anything else is a FormatError.
    static Color Parse(std::string_view text);

    bool operator==(const Color&) const = default;
    Color operator*(const Color& tint) const { return {R * tint.R, G * tint.G, B * tint.B, A * tint.A}; }
};

/// The colour `share` of the way from one to the other.
Color Mix(const Color& from, const Color& to, float share);

} // namespace wardwell
