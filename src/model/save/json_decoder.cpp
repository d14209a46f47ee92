/*
 * Walks a parsed JSON tree one object at a time and turns its members into typed values. The
 * public reads find a member with Find or At and hand it to Convert, which picks the check by the
 * result type; FillList and FillMap do the same for each element. Nested objects become decoders
 * over the same tree, and their path grows with them, so that an error can say where the bad value
 * lies. An absent member is 0 for an integer and none for a string, leaves a map passed in
 * untouched, and fails for a list, a big integer or an object.
 */
#include "model/save/json_decoder.h"

#include <type_traits>
#include <utility>

#include "base/format.h"
#include "base/json.h"

namespace wardwell {
namespace {

// The path is empty only at the root, where the message reads "The saved game should be an
// object".
[[noreturn]] void ThrowWrongValue(std::string_view path, std::string_view expected) {
    throw JsonError(Format("{0} should be {1}", path.empty() ? "The saved game" : path, expected));
}

template <std::integral T>
T ToInteger(const Json& value, std::string_view path) {
    const auto integer = Int64Of(value);
    // Read at 64 bits and narrowed only if it fits: 3000000000 read into a 32-bit int fails here
    // instead of wrapping to a negative number.
    if (!integer || !std::in_range<T>(*integer)) ThrowWrongValue(path, Format("a {0}-bit integer", sizeof(T) * 8));
    return static_cast<T>(*integer);
}

BigInteger ToBigInteger(const Json& value, std::string_view path) {
    // Big integers are encoded as decimal strings, but a bare JSON integer is taken too. A
    // fraction such as 1.5 is neither and fails.
    if (!value.is_string() && !value.is_number_integer()) ThrowWrongValue(path, "a decimal integer");
    try {
        // Dumping a number gives its digits back, so 42 and "42" go through the same parse and the
        // same digit limit.
        return BigInteger::Parse(value.is_string() ? value.get<std::string>() : value.dump());
    } catch (const Error&) {
        // Parse knows nothing of the path, so its error is wrapped: the message names the place
        // and the first error goes along as the cause.
        throw FormatError(Format("{0} should be a decimal integer of at most {1} digits", path, BigInteger::MaxDigits),
                          std::current_exception());
    }
}

} // namespace

DecoderPtr JsonDecoder::Parse(std::string_view text) {
    auto root = std::make_shared<const Json>(ParseJson(text));
    // Checked at once, so that a document of the wrong shape fails here and not at some later
    // read.
    if (!root->is_object()) ThrowWrongValue("", "an object");
    return std::make_shared<JsonDecoder>(std::move(root));
}

// Adds the dot only below the root: "Level" is "Level" at the root and "Rooms[0].Level" under
// "Rooms[0]".
std::string JsonDecoder::PathOf(std::string_view key) const {
    return _path.empty() ? std::string(key) : _path + "." + std::string(key);
}

// The result points into the tree, so it lasts as long as the tree does. A member that holds null
// is found like any other; reads that take null for absent test for it themselves.
const Json* JsonDecoder::Find(std::string_view key) const {
    if (!_root || !_root->is_object()) ThrowWrongValue(_path, "an object");
    return FindMember(*_root, key);
}

const Json& JsonDecoder::At(std::string_view key) const {
    if (const auto* value = Find(key)) return *value;
    throw JsonError(PathOf(key) + " is missing");
}

// The path is that of the value itself, complete with its key or index.
template <class T>
T JsonDecoder::Convert(const Json& value, std::string path) const {
    if constexpr (std::is_same_v<T, DecoderPtr>) {
        // The new pointer aims at the nested value but shares ownership of the whole tree, so
        // nothing is copied and the decoder may outlive its parent. The kind of the value is not
        // checked here: a 5 among a list's objects fails in Find, at the first read from it.
        return std::make_shared<JsonDecoder>(std::shared_ptr<const Json>(_root, &value), std::move(path));
    } else if constexpr (std::is_same_v<T, BigInteger>) {
        return ToBigInteger(value, path);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!value.is_string()) ThrowWrongValue(path, "a string");
        return value.get<std::string>();
    } else {
        return ToInteger<T>(value, path);
    }
}

// Appends without clearing the list. When an element fails to convert, those before it are already
// in the list.
template <class T>
void JsonDecoder::FillList(std::string_view key, std::vector<T>& list) const {
    const auto& array = At(key);
    const auto path = PathOf(key);
    if (!array.is_array()) ThrowWrongValue(path, "an array");
    for (std::size_t index = 0; index < array.size(); ++index)
        list.push_back(Convert<T>(array[index], Format("{0}[{1}]", path, index)));
}

template <class T>
void JsonDecoder::FillMap(std::string_view key, OrderedMap<std::string, T>& map) const {
    // Find and not At, so an absent map is no error. One that is there but holds null still fails
    // the object check below.
    const auto* object = Find(key);
    if (!object) return;
    const auto path = PathOf(key);
    if (!object->is_object()) ThrowWrongValue(path, "an object");
    for (const auto& [name, value] : object->get_ref<const Json::object_t&>())
        map.Add(name, Convert<T>(value, path + "." + name));
}

int JsonDecoder::DecodeInteger(std::string_view key) const {
    // Absence alone gives 0; a member that is there must be an integer that fits.
    return Has(key) ? Convert<int>(At(key), PathOf(key)) : 0;
}

std::int64_t JsonDecoder::DecodeLong(std::string_view key) const {
    return Has(key) ? Convert<std::int64_t>(At(key), PathOf(key)) : 0;
}

std::optional<std::string> JsonDecoder::DecodeString(std::string_view key) const {
    const auto* value = Find(key);
    // Null reads as absent, which matches the encoder: it saves an empty optional id as null.
    if (!value || value->is_null()) return std::nullopt;
    return Convert<std::string>(*value, PathOf(key));
}

BigInteger JsonDecoder::DecodeBigInteger(std::string_view key) const {
    return Convert<BigInteger>(At(key), PathOf(key));
}

DecoderPtr JsonDecoder::DecodeObject(std::string_view key) const {
    // Null counts as absent here too, so a caller never gets a decoder over null from this method.
    const auto* value = Find(key);
    if (!value || value->is_null()) throw Error(Format("DecodeObject no key '{0}' founded", key));
    return Convert<DecoderPtr>(*value, PathOf(key));
}

std::vector<DecoderPtr> JsonDecoder::DecodeList(std::string_view key) const {
    std::vector<DecoderPtr> elements;
    FillList(key, elements);
    return elements;
}

void JsonDecoder::DecodeList(std::string_view key, std::vector<int>& list) const {
    FillList(key, list);
}

void JsonDecoder::DecodeList(std::string_view key, std::vector<std::int64_t>& list) const {
    FillList(key, list);
}

void JsonDecoder::DecodeList(std::string_view key, std::vector<std::string>& list) const {
    FillList(key, list);
}

IDecoder::Entries JsonDecoder::DecodeDictionary(std::string_view key) const {
    // FillMap would let an absent key pass as an empty result; going through At first makes the
    // key required for this overload.
    if (!At(key).is_object()) ThrowWrongValue(PathOf(key), "an object");
    OrderedMap<std::string, DecoderPtr> entries;
    FillMap(key, entries);
    return {entries.begin(), entries.end()};
}

void JsonDecoder::DecodeDictionary(std::string_view key, OrderedMap<std::string, int>& map) const {
    FillMap(key, map);
}

void JsonDecoder::DecodeDictionary(std::string_view key, OrderedMap<std::string, std::int64_t>& map) const {
    FillMap(key, map);
}

void JsonDecoder::DecodeDictionary(std::string_view key, OrderedMap<std::string, BigInteger>& map) const {
    FillMap(key, map);
}

void JsonDecoder::DecodeDictionary(std::string_view key, OrderedMap<std::string, std::string>& map) const {
    FillMap(key, map);
}

} // namespace wardwell
