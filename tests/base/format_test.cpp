/*
 * Pins down how Format fills numbered items, applies number styles and refuses malformed patterns,
 * comparing whole strings so that sign, padding and rounding all count.
 */
#include "base/format.h"

#include <gtest/gtest.h>

#include "base/big_integer.h"
#include "base/error.h"

namespace wardwell {
namespace {

TEST(Format, FillsItemsByIndex) {
    // Items are picked by index, so {1} may precede {0}. In {{{2}}} the doubled braces print as
    // single ones around item 2. 1.1f has to print as 1.1, without the further digits of its
    // binary value.
    EXPECT_EQ(Format("{1}{0} {{{2}}} {3} x{4}", "s", 59, true, BigInteger::Pow(10, 20), 1.1f),
              "59s {True} 100000000000000000000 x1.1");
    EXPECT_EQ(Format("x{0}", 2.0f), "x2");
}

TEST(Format, AppliesNumberStyles) {
    struct Case {
        const char* Pattern;
        float Value;
        const char* Text;
    };
    // 2.675f is stored slightly below 2.675, so rounding the stored value would give 2.67; the
    // expected 2.68 needs the decimal form to be rounded. A value that rounds to zero loses its
    // sign, and # drops a zero that 0 would print.
    for (const auto& [pattern, value, text] : std::vector<Case>{{"{0:0.##}", 2.675f, "2.68"},
                                                                {"{0:0.##}", 9.999f, "10"},
                                                                {"{0:0.##}", 0.5f, "0.5"},
                                                                {"{0:0.##}", -0.001f, "0"},
                                                                {"{0:#.##}", 0.5f, ".5"},
                                                                {"{0:#.##}", 0, ""},
                                                                {"{0:#.##}", 0.05f, ".05"},
                                                                {"{0:00}", 7.5f, "08"},
                                                                {"{0:F2}", -3, "-3.00"},
                                                                {"{0:D}", 0, "0"},
                                                                {"{0:F2}", 1e-20f, "0.00"},
                                                                {"{0:0.##}", 1e20f, "100000000000000000000"}})
        EXPECT_EQ(Format(pattern, value), text) << pattern << " of " << value;
}

TEST(Format, RejectsBrokenPatterns) {
    // With 1 as the sole argument, {1} is already out of range.
    for (const auto* pattern : {"{", "}", "{1}", "{x}", "{-1}", "{0:Q}", "{0:F999}"})
        EXPECT_THROW(Format(pattern, 1), FormatError) << pattern;
}

} // namespace
} // namespace wardwell
