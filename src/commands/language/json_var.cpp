#include "commands/language/json_var.h"

#include <cmath>

#include "base/error.h"
#include "base/numeric.h"
#include "base/text.h"

namespace wardwell {

std::string JsonVar::AsString() const {
    if (_token.is_string()) return _token.get<std::string>();
    if (_token.is_boolean()) return _token.get<bool>() ? "True" : "False";
    return _token.is_null() ? std::string() : WriteJson(_token);
}

std::int64_t JsonVar::AsInteger() const {
    if (_token.is_number_integer()) {
        const auto integer = Int64Of(_token);
        if (!integer) ThrowOverflow();
        return *integer;
    }
    // In the default rounding mode, halves go to the even neighbour.
    if (_token.is_number_float()) return CheckedCast<std::int64_t>(std::nearbyint(_token.get<double>()));
    if (_token.is_boolean()) return _token.get<bool>() ? 1 : 0;
    return ParseInt64(AsString());
}

bool JsonVar::AsBoolean() const {
    if (_token.is_boolean()) return _token.get<bool>();
    if (_token.is_number()) return _token.get<double>() != 0;
    if (IsWideInteger(_token)) return true;
    const auto text = AsString();
    if (EqualsIgnoreCase(Trim(text), "true")) return true;
    if (EqualsIgnoreCase(Trim(text), "false")) return false;
    throw FormatError(Quote(text) + " is not a boolean");
}

BigInteger JsonVar::AsBigInteger() const {
    return BigInteger::Parse(AsString());
}

} // namespace wardwell
