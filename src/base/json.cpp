#include "base/json.h"

#include "base/error.h"

namespace wardwell {
namespace {

// The parser needs no stack, but copying and writing a tree recurse, so depth is limited before a tree exists.
void RequireDepth(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            if (c == '\\') ++at;
        } else if (c == '{' || c == '[') {
            if (++depth > maxDepth) throw JsonError("JSON nests deeper than " + std::to_string(maxDepth) + " levels");
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
}

} // namespace

Json ParseJson(std::string_view text, int maxDepth) {
    RequireDepth(text, maxDepth);
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        constexpr std::size_t LongestMessage = 300;
        const std::string_view message = error.what();
        throw JsonError(std::string(message.substr(message.find("] ") + 2, LongestMessage)));
    }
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
