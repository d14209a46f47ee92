#include "base/field_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/json.h"
#include "base/text.h"

namespace wardwell {

FieldReader::FieldReader(const Json& object, ReadContext& context) : _object(object), _context(context) {
    if (!object.is_object()) ThrowWrongType(object, "an object");
}

const Json* FieldReader::Take(std::string_view key) {
    const Json* found = nullptr;
    for (const auto& [name, value] : _object.get_ref<const Json::object_t&>()) {
        if (name.size() != key.size()) continue;
        if (name == key) {
            found = &value;
            break;
        }
        if (EqualsIgnoreCase(name, key)) found = &value;
    }
    if (found && _context.RejectsUnknownFields) _taken.push_back(found);
    return found;
}

void FieldReader::Finish() const {
    if (!_context.RejectsUnknownFields) return;
    for (const auto& [name, value] : _object.get_ref<const Json::object_t&>())
        if (std::ranges::find(_taken, &value) == _taken.end()) throw JsonError("unknown field " + Quote(name));
}

void FieldReader::ThrowAt(std::string_view place, const Error& error) {
    throw JsonError(std::string(place) + ": " + error.Message(), error.Cause());
}

void ThrowWrongType(const Json& json, std::string_view expected) {
    throw JsonError("expected " + std::string(expected) + ", found " + Quote(WriteJson(json)));
}

bool IsNull(const Json& json) {
    return json.is_null();
}

void ForEachElement(const Json& array, const std::function<void(const Json&)>& visit) {
    if (!array.is_array() && !array.is_null()) ThrowWrongType(array, "an array");
    for (std::size_t index = 0; index < array.size(); ++index) {
        try {
            visit(array[index]);
        } catch (const Error& error) {
            FieldReader::ThrowAt("[" + std::to_string(index) + "]", error);
        }
    }
}

void ForEachMember(const Json& object, const std::function<void(const std::string&, const Json&)>& visit) {
    if (object.is_null()) return;
    if (!object.is_object()) ThrowWrongType(object, "an object");
    for (const auto& [name, value] : object.get_ref<const Json::object_t&>()) {
        try {
            visit(name, value);
        } catch (const Error& error) {
            FieldReader::ThrowAt(name, error);
        }
    }
}

void ReadValue(const Json& json, std::string& value, ReadContext&) {
    if (json.is_structured()) ThrowWrongType(json, "a string");
    if (json.is_string())
        value = json.get_ref<const std::string&>();
    else
        value = json.is_null() ? "" : WriteJson(json);
}

void ReadValue(const Json& json, bool& value, ReadContext&) {
    if (!json.is_boolean()) ThrowWrongType(json, "true or false");
    value = json.get<bool>();
}

void ReadValue(const Json& json, std::int32_t& value, ReadContext& context) {
    std::int64_t wide = 0;
    ReadValue(json, wide, context);
    if (!std::in_range<std::int32_t>(wide)) ThrowWrongType(json, "a 32-bit integer");
    value = static_cast<std::int32_t>(wide);
}

void ReadValue(const Json& json, std::int64_t& value, ReadContext&) {
    const auto integer = Int64Of(json);
    if (!integer) ThrowWrongType(json, "an integer");
    value = *integer;
}

void ReadValue(const Json& json, float& value, ReadContext& context) {
    double wide = 0;
    ReadValue(json, wide, context);
    if (std::abs(wide) > std::numeric_limits<float>::max()) ThrowWrongType(json, "a single-precision number");
    value = static_cast<float>(wide);
}

void ReadValue(const Json& json, double& value, ReadContext&) {
    if (IsWideInteger(json)) {
        const auto& digits = json.get_ref<const std::string&>();
        if (std::from_chars(digits.data(), digits.data() + digits.size(), value).ec != std::errc{})
            ThrowWrongType(json, "a number");
        return;
    }
    if (!json.is_number()) ThrowWrongType(json, "a number");
    value = json.get<double>();
}

void ReadValue(const Json& json, Json& value, ReadContext&) {
    value = json;
}

} // namespace wardwell
