#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

namespace wardwell {

/// A signed integer of any size. Values that fit 64 bits, as most do, are computed without allocating.
class BigInteger {
public:
    /// The longest number that is accepted from text.
    static constexpr int MaxDigits = 10'000;

    BigInteger() = default;
    template <std::signed_integral T>
    BigInteger(T value) : _small(value) {}

    /// Decimal digits with an optional sign and surrounding blanks; a FormatError or an OverflowError otherwise.
    static BigInteger Parse(std::string_view text);
    /// A whole number that may be written with a point and an exponent ("1.5e3"), without blanks.
    static BigInteger ParseScientific(std::string_view text);
    /// Truncates towards zero; an OverflowError for an infinity or NaN.
    static BigInteger FromDouble(double value);
    static BigInteger Pow(const BigInteger& base, int exponent);

    /// These fail with an OverflowError when the value does not fit.
    std::int64_t ToInt64() const;
    std::int32_t ToInt32() const;
    /// The nearest double; an infinity beyond their range.
    double ToDouble() const;
    std::string ToString() const;
    /// -1, 0 or 1.
    int Sign() const;
    bool IsZero() const { return !_large && _small == 0; }

    BigInteger operator-() const { return 0 - *this; }
    friend BigInteger operator+(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator-(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator*(const BigInteger& a, const BigInteger& b);
    /// Division truncates towards zero, and fails with a DivideByZeroError.
    friend BigInteger operator/(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator%(const BigInteger& a, const BigInteger& b);
    BigInteger& operator+=(const BigInteger& other) { return *this = *this + other; }
    BigInteger& operator-=(const BigInteger& other) { return *this = *this - other; }
    BigInteger& operator*=(const BigInteger& other) { return *this = *this * other; }
    BigInteger& operator/=(const BigInteger& other) { return *this = *this / other; }

    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b);
    friend bool operator==(const BigInteger& a, const BigInteger& b) { return (a <=> b) == 0; }
    friend std::ostream& operator<<(std::ostream& stream, const BigInteger& value);

private:
    struct Large;

    std::int64_t _small = 0;
    /// Set exactly when the value does not fit `_small`.
    std::shared_ptr<const Large> _large;
};

} // namespace wardwell
