#include "base/json.h"

#include <algorithm>
#include <charconv>
#include <utility>
#include <vector>

#include "base/error.h"

namespace wardwell {
namespace {

// The parser needs no stack, but copying and writing a tree recurse, so depth is limited before a tree exists.
// So is the size of an object, each of whose keys is compared with all those before it.
void RequireLimits(std::string_view text, int maxDepth) {
    constexpr int MaxMembers = 20'000;
    std::vector<int> membersByDepth;
    bool inString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            if (c == '\\') ++at;
        } else if (c == '{' || c == '[') {
            membersByDepth.push_back(0);
            if (std::ssize(membersByDepth) > maxDepth)
                throw JsonError("JSON nests deeper than " + std::to_string(maxDepth) + " levels");
        } else if (membersByDepth.empty()) {
            continue;
        } else if (c == '}' || c == ']') {
            membersByDepth.pop_back();
        } else if (c == ':' && ++membersByDepth.back() > MaxMembers) {
            throw JsonError("A JSON object has more than " + std::to_string(MaxMembers) + " members");
        }
    }
}

/// Builds the tree as the library does, except that an integer too wide for 64 bits, which the library reads as a
/// double and so loses all but its first 17 digits, is kept as the string of its digits.
class TreeBuilder final : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    using json_sax_dom_parser::json_sax_dom_parser;

    bool number_float(double value, const std::string& text) {
        // The text of a fraction may hold the locale's decimal point, so only digits tell an integer.
        const std::string_view digits = std::string_view(text).substr(text.starts_with('-') ? 1 : 0);
        if (!std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
            return json_sax_dom_parser::number_float(value, text);
        std::string kept = text;
        return string(kept);
    }
};

} // namespace

Json ParseJson(std::string_view text, int maxDepth) {
    RequireLimits(text, maxDepth);
    try {
        Json tree;
        TreeBuilder builder(tree);
        Json::sax_parse(text, &builder);
        return tree;
    } catch (const Json::exception& error) {
        constexpr std::size_t LongestMessage = 300;
        const std::string_view message = error.what();
        throw JsonError(std::string(message.substr(message.find("] ") + 2, LongestMessage)));
    }
}

bool IsWideInteger(const Json& json) {
    const auto* text = json.get_ptr<const std::string*>();
    if (!text) return false;
    const char* end = text->data() + text->size();
    std::int64_t negative = 0;
    std::uint64_t positive = 0;
    const auto read = text->starts_with('-') ? std::from_chars(text->data(), end, negative)
                                             : std::from_chars(text->data(), end, positive);
    return read.ptr == end && read.ec == std::errc::result_out_of_range;
}

std::optional<std::int64_t> Int64Of(const Json& json) {
    if (json.is_number_unsigned()) {
        const auto value = json.get<std::uint64_t>();
        if (!std::in_range<std::int64_t>(value)) return std::nullopt;
        return static_cast<std::int64_t>(value);
    }
    if (json.is_number_integer()) return json.get<std::int64_t>();
    return std::nullopt;
}

std::string WriteJson(const Json& json, int indent) {
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

const Json* FindMember(const Json& json, std::string_view key) {
    if (const auto* members = json.get_ptr<const Json::object_t*>())
        for (const auto& [name, value] : *members)
            if (name == key) return &value;
    return nullptr;
}

} // namespace wardwell
