/*
 * Checks the arithmetic, conversions and parsing of BigInteger and the checked conversions of
 * plain numbers, mostly at the edges of the 64-bit range. A value that doesn't fit throws
 * OverflowError, while BigInteger text of the wrong form throws FormatError.
 */
#include "base/big_integer.h"

#include <gtest/gtest.h>

#include "base/numeric.h"

namespace wardwell {
namespace {

constexpr auto Largest = std::numeric_limits<std::int64_t>::max();
constexpr auto Smallest = std::numeric_limits<std::int64_t>::min();

TEST(BigInteger, CrossesTheWordBoundaryBothWays) {
    // This is 2^63, one more than int64 holds; its negative is exactly the smallest int64 and
    // still converts.
    const auto beyond = BigInteger(Largest) + 1;
    EXPECT_EQ(beyond.ToString(), "9223372036854775808");
    EXPECT_EQ(BigInteger(Smallest) / -1, beyond);
    EXPECT_EQ((-beyond).ToInt64(), Smallest);
    // The square is 2^126, far beyond one word, and the division and subtraction bring it back to
    // 2^63 - 1.
    EXPECT_EQ((beyond * beyond / beyond - 1).ToInt64(), Largest);
    EXPECT_GT(beyond, Largest);
    EXPECT_LT(-beyond - 1, Smallest);
    EXPECT_THROW(beyond.ToInt64(), OverflowError);
}

TEST(BigInteger, TruncatesTowardsZero) {
    EXPECT_EQ(BigInteger(-7) / 2, -3);
    // The remainder takes the sign of the dividend: -3 * 2 + -1 = -7.
    EXPECT_EQ(BigInteger(-7) % 2, -1);
    EXPECT_EQ(BigInteger::FromDouble(-2.9), -2);
    EXPECT_EQ(BigInteger::FromDouble(0x1p70), BigInteger::Pow(2, 70));
    EXPECT_THROW(BigInteger(1) / 0, DivideByZeroError);
    EXPECT_THROW(BigInteger::FromDouble(NAN), OverflowError);
}

TEST(BigInteger, ParsesWholeNumbersInScientificForm) {
    using Cases = std::vector<std::pair<std::string, std::string>>;
    // A fraction or a negative exponent is fine as long as the result is whole: 2500E-2 is 25, but
    // 2.5 is refused. A zero stays zero under a huge exponent.
    for (const auto& [text, value] : Cases{{"1.5e3", "1500"},
                                           {"-42", "-42"},
                                           {"+010", "10"},
                                           {"2500E-2", "25"},
                                           {"7.00", "7"},
                                           {"0e999999999", "0"},
                                           {"1e20", "100000000000000000000"}})
        EXPECT_EQ(BigInteger::ParseScientific(text).ToString(), value);
    for (const auto* text : {"", "2.5", " 7", "1e", "0x10", "-", ".", "1,000", "1e-99999999999999999999"})
        EXPECT_THROW(BigInteger::ParseScientific(text), FormatError) << text;
    // 1e9999, with its 10,000 digits, is still accepted; one more digit overflows.
    EXPECT_EQ(BigInteger::ParseScientific("1e9999").ToString().size(), 10'000u);
    for (const auto* text : {"1e10000", "1e999999999", "1e99999999999999999999"})
        EXPECT_THROW(BigInteger::ParseScientific(text), OverflowError) << text;
    EXPECT_THROW(BigInteger::Parse("1e3"), FormatError);
}

TEST(Numeric, RefusesWhatDoesNotFit) {
    // The fraction is cut before the range check, so -2147483648.9 fits as -2147483648.
    EXPECT_EQ(CheckedCast<int>(-2147483648.9), std::numeric_limits<int>::min());
    EXPECT_THROW(CheckedCast<int>(2147483648.0f), OverflowError);
    EXPECT_THROW(CheckedCast<std::int64_t>(0x1p63), OverflowError);
    EXPECT_THROW(CheckedCast<int>(NAN), OverflowError);
    EXPECT_THROW(CheckedDivide(Smallest, -1), OverflowError);
    EXPECT_THROW(ParseInt64("9223372036854775808"), OverflowError);
    EXPECT_EQ(TryParseInt64(" +12 "), 12);
    for (const auto* text : {"", "+-1", "1x", "1.0"}) EXPECT_FALSE(TryParseInt64(text)) << text;
}

} // namespace
} // namespace wardwell
