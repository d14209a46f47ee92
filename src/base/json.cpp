#include "base/json.h"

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

} // namespace

Json ParseJson(std::string_view text, int maxDepth) {
    RequireLimits(text, maxDepth);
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
