/*
 * Checks that a search by type takes the last match in a vector but the first in a list, passes
 * over null entries and other types, and gives null when nothing fits.
 */
#include "model/util/first.h"

#include <gtest/gtest.h>

#include <list>
#include <vector>

namespace wardwell {
namespace {

struct Shape {
    virtual ~Shape() = default;
};
struct Circle : Shape {};
struct Square : Shape {};

TEST(First, SearchesAnIndexedCollectionFromItsEndAndAnyOtherFromItsStart) {
    const Circle early, late;
    const Square square;
    EXPECT_EQ(First<Circle>(std::vector<const Shape*>{&early, &square, &late, nullptr}), &late);
    EXPECT_EQ(First<Circle>(std::list<const Shape*>{nullptr, &early, &square, &late}), &early);
    EXPECT_EQ(First<Circle>(std::vector<const Shape*>{&square}), nullptr);
}

} // namespace
} // namespace wardwell
