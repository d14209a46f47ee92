/*
 * Checks that OrderedMap iterates in insertion order, stays whole after its source is gone, and
 * tells duplicate keys from absent ones by error type.
 */
#include "base/ordered_map.h"

#include <gtest/gtest.h>

namespace wardwell {
namespace {

TEST(OrderedMap, KeepsInsertionOrderThroughChangesAndCopies) {
    auto original = std::make_unique<OrderedMap<std::string, int>>();
    *original = {{"c", 1}, {"a", 2}, {"b", 3}};
    auto map = *original;
    // A copy that still pointed into its source would break here.
    original.reset();
    // Setting c keeps its first place, while a, removed and added again, moves to the end.
    map.Set("c", 4);
    map.Remove("a");
    map["a"] = 5;

    std::string order;
    for (const auto& [key, value] : map) order += key + std::to_string(value);
    EXPECT_EQ(order, "c4b3a5");
    EXPECT_THROW(map.Add("b", 0), DuplicateKeyError);
    EXPECT_THROW(map.At("z"), KeyNotFoundError);
}

} // namespace
} // namespace wardwell
