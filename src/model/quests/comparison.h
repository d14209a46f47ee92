#pragma once

#include <compare>
#include <string>
#include <string_view>

#include "base/error.h"

namespace wardwell {

/// Whether two values in this order satisfy an operator as content spells it.
inline bool SatisfiesComparison(std::strong_ordering order, std::string_view compare) {
    if (compare == ">") return order > 0;
    if (compare == ">=") return order >= 0;
    if (compare == "==") return order == 0;
    if (compare == "<=") return order <= 0;
    if (compare == "<") return order < 0;
    throw ArgumentError("Unknown comparison operator '" + std::string(compare) + "'");
}

} // namespace wardwell
