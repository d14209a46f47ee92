#pragma once

#include <cstddef>
#include <string_view>

namespace wardwell {

/// A string literal as a template argument, so that a family member can state its name where it states its base.
template <std::size_t Size>
struct FixedString {
    char Text[Size]{};

    constexpr FixedString(const char (&text)[Size]) {
        for (std::size_t i = 0; i < Size; ++i) Text[i] = text[i];
    }
    constexpr std::string_view View() const { return {Text, Size - 1}; }
};

} // namespace wardwell
