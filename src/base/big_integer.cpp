/*
 * Implements whole numbers in two forms: a plain 64-bit value, and a shared constant Boost number
 * for what does not fit. Addition, subtraction and multiplication try the 64-bit form first and
 * fall back to Boost on overflow, after which `Large::Make` returns to the small form if it can.
 * Each value thus has one form, which comparison, the zero test and the narrowing conversions rely
 * on. Both text parsers end in `FromDigits`, which enforces the digit limit.
 */
#include "base/big_integer.h"

#include <algorithm>
#include <boost/multiprecision/cpp_int.hpp>
#include <cmath>
#include <ostream>

#include "base/numeric.h"
#include "base/text.h"

namespace wardwell {

// With expression templates off, an operator yields a finished `Number`, not an expression that
// refers to its operands.
struct BigInteger::Large {
    using Number =
        boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>, boost::multiprecision::et_off>;

    Number Value;

    static Number Of(const BigInteger& value) { return value._large ? value._large->Value : Number(value._small); }

    static BigInteger Make(Number value) {
        using Limits = std::numeric_limits<std::int64_t>;
        // Both limits are inclusive: 2^63 - 1 stays small, 2^63 becomes large.
        if (value >= Limits::min() && value <= Limits::max()) return value.convert_to<std::int64_t>();
        BigInteger result;
        result._large = std::make_shared<const Large>(Large{std::move(value)});
        return result;
    }
};

namespace {

// Removes one sign at most, so "--5" leaves "-5", in which `TakeDigits` finds nothing and the
// parsers reject the text.
bool TakeMinus(std::string_view& text) {
    const bool minus = text.starts_with('-');
    if (minus || text.starts_with('+')) text.remove_prefix(1);
    return minus;
}

std::string_view TakeDigits(std::string_view& text) {
    const auto digits = text.substr(0, text.find_first_not_of("0123456789"));
    text.remove_prefix(digits.size());
    return digits;
}

[[noreturn]] void ThrowMalformed(std::string_view text) {
    throw FormatError(Quote(text) + " is not a whole number");
}

/// The value of `digits` followed by as many zeros.
BigInteger FromDigits(bool minus, std::string_view digits, std::int64_t zeros) {
    // For zeros alone the search finds nothing, and `min` cuts the whole text. Zero then returns
    // before `zeros` is looked at, whatever its size or sign.
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    if (digits.empty()) return 0;
    // Checked before any arithmetic, so a huge exponent costs nothing, and `zeros` fits an `int`
    // below.
    if (std::ssize(digits) + zeros > BigInteger::MaxDigits)
        throw OverflowError("A number has more than " + std::to_string(BigInteger::MaxDigits) + " digits");

    // Any 18 digits fit 64 bits, while 19 may not.
    constexpr std::size_t DigitsPerWord = 18;
    BigInteger value;
    for (std::size_t at = 0; at < digits.size(); at += DigitsPerWord) {
        const auto word = digits.substr(at, DigitsPerWord);
        // Shifts by the word's own length, as the last may be shorter: 20 digits are read as 18,
        // then times 100 plus the last 2.
        value = value * BigInteger::Pow(10, static_cast<int>(word.size())) + ParseInt64(word);
    }
    value *= BigInteger::Pow(10, static_cast<int>(zeros));
    return minus ? -value : value;
}

void RequireDivisor(const BigInteger& divisor) {
    if (divisor.IsZero()) throw DivideByZeroError("Attempted to divide by zero");
}

} // namespace

BigInteger BigInteger::Parse(std::string_view text) {
    auto rest = Trim(text);
    const bool minus = TakeMinus(rest);
    const auto digits = TakeDigits(rest);
    if (digits.empty() || !rest.empty()) ThrowMalformed(text);
    return FromDigits(minus, digits, 0);
}

// Gathers the digits as if there were no point and corrects the exponent instead: "1.5e3" gives 15
// with exponent -1 + 3 = 2, hence 1500.
BigInteger BigInteger::ParseScientific(std::string_view text) {
    auto rest = text;
    const bool minus = TakeMinus(rest);
    std::string digits(TakeDigits(rest));
    std::int64_t exponent = 0;
    if (rest.starts_with('.')) {
        rest.remove_prefix(1);
        const auto fraction = TakeDigits(rest);
        digits += fraction;
        exponent -= std::ssize(fraction);
    }
    if (rest.starts_with('e') || rest.starts_with('E')) {
        rest.remove_prefix(1);
        const bool down = TakeMinus(rest);
        const auto written = TakeDigits(rest);
        if (written.empty()) ThrowMalformed(text);
        // Caps the exponent far above `MaxDigits`, yet low enough that adding it cannot overflow.
        constexpr std::int64_t FarOutOfRange = std::int64_t{1} << 40;
        const auto size = std::min(TryParseInt64(written).value_or(FarOutOfRange), FarOutOfRange);
        exponent += down ? -size : size;
    }
    if (digits.empty() || !rest.empty()) ThrowMalformed(text);

    // Each negative power must cancel a trailing zero: "1.50e1" becomes 150 with -1, then 15,
    // while "1.5" fails on its 5. Running out of digits means the number was zero.
    for (; exponent < 0 && !digits.empty(); ++exponent) {
        if (digits.back() != '0') ThrowMalformed(text);
        digits.pop_back();
    }
    return FromDigits(minus, digits, exponent);
}

BigInteger BigInteger::FromDouble(double value) {
    if (!std::isfinite(value)) ThrowOverflow();
    // The bound is strict because 2^63 itself does not fit; -2^63 takes the long way and `Make`
    // still stores it small.
    if (std::abs(value) < 0x1p63) return static_cast<std::int64_t>(value);
    return Large::Make(Large::Number(value));
}

// Squares the base once per binary digit of the exponent: for 5, the result is base times base^4.
// Exponent 0 gives 1 for any base.
BigInteger BigInteger::Pow(const BigInteger& base, int exponent) {
    if (exponent < 0) throw ArgumentOutOfRangeError("The exponent must not be negative");
    BigInteger result = 1;
    for (auto square = base; exponent > 0; exponent /= 2) {
        if (exponent % 2 == 1) result *= square;
        // Skips the last square, which would be the largest and go unused.
        if (exponent > 1) square *= square;
    }
    return result;
}

std::int64_t BigInteger::ToInt64() const {
    if (_large) ThrowOverflow();
    return _small;
}

std::int32_t BigInteger::ToInt32() const {
    return CheckedCast<std::int32_t>(ToInt64());
}

double BigInteger::ToDouble() const {
    return _large ? _large->Value.convert_to<double>() : static_cast<double>(_small);
}

std::string BigInteger::ToString() const {
    return _large ? _large->Value.str() : std::to_string(_small);
}

int BigInteger::Sign() const {
    return _large ? _large->Value.sign() : (_small > 0) - (_small < 0);
}

BigInteger operator+(const BigInteger& a, const BigInteger& b) {
    if (std::int64_t sum; !a._large && !b._large && !__builtin_add_overflow(a._small, b._small, &sum)) return sum;
    return BigInteger::Large::Make(BigInteger::Large::Of(a) + BigInteger::Large::Of(b));
}

BigInteger operator-(const BigInteger& a, const BigInteger& b) {
    if (std::int64_t rest; !a._large && !b._large && !__builtin_sub_overflow(a._small, b._small, &rest)) return rest;
    return BigInteger::Large::Make(BigInteger::Large::Of(a) - BigInteger::Large::Of(b));
}

BigInteger operator*(const BigInteger& a, const BigInteger& b) {
    if (std::int64_t product; !a._large && !b._large && !__builtin_mul_overflow(a._small, b._small, &product))
        return product;
    return BigInteger::Large::Make(BigInteger::Large::Of(a) * BigInteger::Large::Of(b));
}

BigInteger operator/(const BigInteger& a, const BigInteger& b) {
    RequireDivisor(b);
    // -1 is left out because the lowest 64-bit value divided by it is 2^63, which does not fit.
    if (!a._large && !b._large && b._small != -1) return a._small / b._small;
    return BigInteger::Large::Make(BigInteger::Large::Of(a) / BigInteger::Large::Of(b));
}

BigInteger operator%(const BigInteger& a, const BigInteger& b) {
    // The remainder takes the sign of the dividend: -7 % 3 is -7 - (-2 * 3) = -1. A zero divisor
    // already fails in the division.
    return a - a / b * b;
}

std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
    if (a._large && b._large) return a._large->Value.compare(b._large->Value) <=> 0;
    // A large value lies beyond every small one, so its sign alone decides.
    if (a._large) return a.Sign() <=> 0;
    if (b._large) return 0 <=> b.Sign();
    return a._small <=> b._small;
}

std::ostream& operator<<(std::ostream& stream, const BigInteger& value) {
    return stream << value.ToString();
}

} // namespace wardwell
