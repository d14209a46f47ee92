#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json_fwd.h"
#include "base/numeric.h"
#include "base/ordered_map.h"

namespace wardwell {

/// What a whole read shares. A reader of special values, such as references, derives its own and downcasts.
struct ReadContext {
    /// Whether a JSON member that names no field is an error.
    bool RejectsUnknownFields = false;

    virtual ~ReadContext() = default;
};

/// Fills the fields of a record from one JSON object: `read("amount", Amount)("moneyId", MoneyId)`.
///
/// A key matches exactly, or else without regard to case; a field that the JSON lacks keeps its value. A field may be
/// of any type with an overload `ReadValue(const Json&, T&, ReadContext&)` or a method `Read(FieldReader&)`. A value
/// that does not fit is a JsonError that starts with the way to it: "devices: [2]: price: expected an object, ...".
class FieldReader {
public:
    FieldReader(const Json& object, ReadContext& context);

    template <class T>
    FieldReader& operator()(std::string_view key, T& field) {
        if (const Json* value = Take(key)) {
            try {
                ReadValue(*value, field, _context);
            } catch (const Error& error) {
                ThrowAt(key, error);
            }
        }
        return *this;
    }

    /// The raw value of a key, which then counts as known; null when the object lacks it.
    const Json* Take(std::string_view key);
    /// Ends the read: fails on a member that nobody took, if the context rejects those.
    void Finish() const;
    ReadContext& Context() const { return _context; }

    /// Throws the error again as a JsonError with `place` in front of its message.
    [[noreturn]] static void ThrowAt(std::string_view place, const Error& error);

private:
    const Json& _object;
    ReadContext& _context;
    std::vector<const Json*> _taken;
};

[[noreturn]] void ThrowWrongType(const Json& json, std::string_view expected);
bool IsNull(const Json& json);
/// Visit an array or an object, naming the place of a failure. The JSON null has no elements and no members.
void ForEachElement(const Json& array, const std::function<void(const Json&)>& visit);
void ForEachMember(const Json& object, const std::function<void(const std::string&, const Json&)>& visit);

/// A number or a boolean reads as its text, and null as the empty string.
void ReadValue(const Json& json, std::string& value, ReadContext&);
void ReadValue(const Json& json, bool& value, ReadContext&);
void ReadValue(const Json& json, std::int32_t& value, ReadContext&);
void ReadValue(const Json& json, std::int64_t& value, ReadContext&);
void ReadValue(const Json& json, float& value, ReadContext&);
void ReadValue(const Json& json, double& value, ReadContext&);
void ReadValue(const Json& json, Json& value, ReadContext&);

template <class T>
concept ReadableRecord = requires(T record, FieldReader read) {
    record.Read(read);
};

/// Reads a record from a JSON object; anything else is a JsonError.
template <ReadableRecord T>
void ReadRecord(const Json& json, T& record, ReadContext& context) {
    FieldReader read(json, context);
    record.Read(read);
    read.Finish();
}

template <ReadableRecord T>
void ReadValue(const Json& json, T& record, ReadContext& context) {
    ReadRecord(json, record, context);
}

template <class T>
void ReadValue(const Json& json, std::optional<T>& value, ReadContext& context) {
    value.reset();
    if (!IsNull(json)) ReadValue(json, value.emplace(), context);
}

template <class T>
void ReadValue(const Json& json, std::vector<T>& list, ReadContext& context) {
    list.clear();
    // Reserved ahead so that the elements stay where they are: a context may remember a field to fill it later.
    std::size_t count = 0;
    ForEachElement(json, [&](const Json&) { ++count; });
    list.reserve(count);
    ForEachElement(json, [&](const Json& element) { ReadValue(element, list.emplace_back(), context); });
}

template <class Key, class T>
void ReadValue(const Json& json, OrderedMap<Key, T>& map, ReadContext& context) {
    map.Clear();
    ForEachMember(json, [&](const std::string& key, const Json& member) {
        if constexpr (std::is_integral_v<Key>)
            ReadValue(member, map[CheckedCast<Key>(ParseInt64(key))], context);
        else
            ReadValue(member, map[key], context);
    });
}

/// Reads a whole value, ignoring unknown fields.
template <class T>
T ReadJson(const Json& json) {
    ReadContext context;
    T value{};
    ReadValue(json, value, context);
    return value;
}

} // namespace wardwell
