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

bool IsDigits(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

/// The library's message without its prefix of names and numbers, and not longer than a line of the log can bear.
std::string MessageOf(const Json::exception& error) {
    constexpr std::size_t LongestMessage = 300;
    const std::string_view message = error.what();
    return std::string(message.substr(message.find("] ") + 2, LongestMessage));
}

/// Builds the tree as the library's own parser would, except that an integer too wide for 64 bits, which the library
/// reads as a double and so loses all but its first 17 digits, is kept as the string of its digits.
class TreeBuilder final : public nlohmann::json_sax<Json> {
public:
    explicit TreeBuilder(Json& root) : _root(root) {}

    const std::string& Error() const { return _error; }

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_unsigned(number_unsigned_t value) override { return Add(value); }
    bool number_float(number_float_t value, const string_t& text) override {
        // The text of a fraction may hold the locale's decimal point, so only digits tell an integer.
        if (IsDigits(std::string_view(text).substr(text.starts_with('-') ? 1 : 0))) return Add(text);
        return Add(value);
    }
    bool string(string_t& value) override { return Add(std::move(value)); }
    bool binary(binary_t& value) override { return Add(Json::binary(std::move(value))); }

    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool key(string_t& key) override {
        // A key that the object repeats gives its place to the later value.
        _member = &(*_open.back())[key];
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool end_array() override { return Close(); }

    bool parse_error(std::size_t, const std::string&, const Json::exception& error) override {
        _error = MessageOf(error);
        return false;
    }

private:
    /// Puts a value where the next one goes, and gives its place. No container grows while one of its members is
    /// open, so the places of the open containers hold.
    Json& Place(Json value) {
        if (_open.empty()) return _root = std::move(value);
        if (auto& array = *_open.back(); array.is_array()) return array.emplace_back(std::move(value));
        return *_member = std::move(value);
    }
    bool Add(Json value) {
        Place(std::move(value));
        return true;
    }
    bool Open(Json container) {
        _open.push_back(&Place(std::move(container)));
        return true;
    }
    bool Close() {
        _open.pop_back();
        return true;
    }

    Json& _root;
    std::vector<Json*> _open;
    Json* _member = nullptr;
    std::string _error;
};

} // namespace

Json ParseJson(std::string_view text, int maxDepth) {
    RequireLimits(text, maxDepth);
    Json tree;
    TreeBuilder builder(tree);
    try {
        if (!Json::sax_parse(text, &builder)) throw JsonError(builder.Error());
    } catch (const Json::exception& error) {
        throw JsonError(MessageOf(error));
    }
    return tree;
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
