/*
 * Builds the tree from the inside out: each encodable writes into an encoder of its own, and the
 * finished object then becomes a member or an array element of its parent. The write methods turn
 * their input into JSON and end in Add, which refuses a key that is already there.
 */
#include "model/save/json_encoder.h"

#include "base/format.h"

namespace wardwell {

Json JsonEncoder::ToJson(const IEncodable& value) {
    // A fresh encoder gives each object its own set of keys, so a nested object may use the same
    // names as its parent.
    JsonEncoder encoder;
    value.Encode(encoder);
    // Without the move the whole tree would be copied, as a member of a local is not moved on
    // return by itself.
    return std::move(encoder._root);
}

Json JsonEncoder::ToJson(const Scalar& value) {
    return std::visit([](const auto& held) { return Json(held); }, value);
}

void JsonEncoder::WriteScalar(std::string_view key, const Scalar& value) {
    Add(key, ToJson(value));
}

void JsonEncoder::WriteScalars(std::string_view key, std::span<const Scalar> values) {
    auto array = Json::array();
    for (const auto& value : values) array.push_back(ToJson(value));
    Add(key, std::move(array));
}

void JsonEncoder::WriteObject(std::string_view key, const IEncodable& value) {
    Add(key, ToJson(value));
}

void JsonEncoder::WriteObjects(std::string_view key, std::span<const IEncodable* const> values) {
    auto array = Json::array();
    for (const auto* value : values) array.push_back(ToJson(*value));
    Add(key, std::move(array));
}

void JsonEncoder::Add(std::string_view key, Json value) {
    // On a repeated key emplace keeps the first value and reports false, so a repeat becomes an
    // error and not a silent overwrite.
    if (!_root.emplace(std::string(key), std::move(value)).second)
        throw DuplicateKeyError(Format("The key '{0}' is written to the save twice", key));
}

} // namespace wardwell
