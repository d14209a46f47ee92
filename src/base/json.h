#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "base/json_fwd.h"

namespace wardwell {

inline constexpr int DefaultJsonDepth = 512;

/// Parses outside text; a JsonError when it is malformed or nests deeper than `maxDepth`.
/// Of a key that an object repeats, the later value stays. An integer too wide for 64 bits, which no number of the
/// tree holds whole, becomes the string of its digits.
Json ParseJson(std::string_view text, int maxDepth = DefaultJsonDepth);
/// Whether a value is such an integer: a string of decimal digits beyond the range of 64 bits.
bool IsWideInteger(const Json& json);
/// The value of a JSON integer that fits 64 bits; none for any other value, wider integers and fractions among them.
std::optional<std::int64_t> Int64Of(const Json& json);
/// The tree as text, on one line unless an indent is given. Never fails: invalid UTF-8 is replaced.
std::string WriteJson(const Json& json, int indent = -1);
/// The member of an object with exactly this key; null when there is none or `json` is no object.
const Json* FindMember(const Json& json, std::string_view key);

} // namespace wardwell
