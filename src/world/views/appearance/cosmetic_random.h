#pragma once

#include <vector>

#include "base/random.h"

namespace wardwell {

/// Chance for how figures look and fidget, kept apart so that it never changes what happens in the game.
struct CosmeticRandom {
    SeededRandom Source;

    /// The list must not be empty.
    template <class T>
    const T& Pick(const std::vector<T>& candidates) {
        return candidates.at(static_cast<std::size_t>(Source.Integer(0, static_cast<int>(candidates.size()))));
    }
};

} // namespace wardwell
