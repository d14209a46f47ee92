#pragma once

#include <memory>
#include <ranges>

namespace wardwell {

/// An element of type `T` among pointers to a base of it, or null. A collection with indexed access is searched from
/// its end, so there a later element overrides an earlier one.
template <class T, std::ranges::range Collection>
const T* First(const Collection& collection) {
    const auto find = [](auto&& elements) -> const T* {
        for (const auto& element : elements)
            if (const auto* match = dynamic_cast<const T*>(std::to_address(element))) return match;
        return nullptr;
    };
    if constexpr (std::ranges::random_access_range<const Collection>)
        return find(std::views::reverse(collection));
    else
        return find(collection);
}

} // namespace wardwell
