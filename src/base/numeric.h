#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "base/error.h"

namespace wardwell {

/// Two's-complement arithmetic, for the counters and scripts that are meant to wrap.
template <std::signed_integral T>
constexpr T WrappingAdd(T a, std::type_identity_t<T> b) {
    return static_cast<T>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}

template <std::signed_integral T>
constexpr T WrappingSubtract(T a, std::type_identity_t<T> b) {
    return static_cast<T>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}

template <std::signed_integral T>
constexpr T WrappingMultiply(T a, std::type_identity_t<T> b) {
    return static_cast<T>(static_cast<std::uint64_t>(a) * static_cast<std::uint64_t>(b));
}

[[noreturn]] void ThrowOverflow();

/// Arithmetic that fails with an OverflowError instead of wrapping.
template <std::signed_integral T>
T CheckedAdd(T a, std::type_identity_t<T> b) {
    if (__builtin_add_overflow(a, b, &a)) ThrowOverflow();
    return a;
}

template <std::signed_integral T>
T CheckedMultiply(T a, std::type_identity_t<T> b) {
    if (__builtin_mul_overflow(a, b, &a)) ThrowOverflow();
    return a;
}

/// Truncates towards zero; a DivideByZeroError or an OverflowError where the processor would trap.
std::int64_t CheckedDivide(std::int64_t dividend, std::int64_t divisor);

/// Converts to an integer type, truncating a fraction; an OverflowError when the value does not fit or is NaN.
template <std::integral To, class From>
To CheckedCast(From value) {
    if constexpr (std::is_floating_point_v<From>) {
        using Limits = std::numeric_limits<To>;
        const long double wide = value;
        if (!(wide > Limits::min() - 1.0L && wide < Limits::max() + 1.0L)) ThrowOverflow();
    } else if (!std::in_range<To>(value)) {
        ThrowOverflow();
    }
    return static_cast<To>(value);
}

/// Decimal digits with an optional sign and surrounding blanks; nothing for any other text or a value out of range.
std::optional<std::int64_t> TryParseInt64(std::string_view text);
/// The same, failing with a FormatError or an OverflowError.
std::int64_t ParseInt64(std::string_view text);

} // namespace wardwell
