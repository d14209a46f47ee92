#include "base/numeric.h"

#include <charconv>
#include <string>

#include "base/text.h"

namespace wardwell {
namespace {

std::errc ReadInt64(std::string_view text, std::int64_t& value) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    return end == text.data() + text.size() ? problem : std::errc::invalid_argument;
}

} // namespace

void ThrowOverflow() {
    throw OverflowError("Arithmetic operation resulted in an overflow");
}

std::int64_t CheckedDivide(std::int64_t dividend, std::int64_t divisor) {
    if (divisor == 0) throw DivideByZeroError("Attempted to divide by zero");
    return divisor == -1 ? CheckedMultiply(dividend, -1) : dividend / divisor;
}

std::optional<std::int64_t> TryParseInt64(std::string_view text) {
    std::int64_t value = 0;
    if (ReadInt64(text, value) != std::errc{}) return std::nullopt;
    return value;
}

std::int64_t ParseInt64(std::string_view text) {
    std::int64_t value = 0;
    const auto problem = ReadInt64(text, value);
    if (problem == std::errc::result_out_of_range) throw OverflowError(Quote(text) + " does not fit 64 bits");
    if (problem != std::errc{}) throw FormatError(Quote(text) + " is not a whole number");
    return value;
}

} // namespace wardwell
