#pragma once

#include <ranges>
#include <utility>

namespace wardwell {

/// Walks a range of ranges as one, passing over the empty ones.
template <std::ranges::viewable_range Sources>
auto EnumeratorComposition(Sources&& sources) {
    return std::views::join(std::forward<Sources>(sources));
}

} // namespace wardwell
