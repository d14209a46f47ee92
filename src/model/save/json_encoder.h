/*
 * Collects what one value writes into a JSON object, which the static ToJson returns and Root
 * shows for an encoder that the caller keeps.
 */
#pragma once

#include <string>
#include <utility>

#include "base/json.h"
#include "model/save/encoder.h"

namespace wardwell {

/// Writes a save document as a JSON tree.
class JsonEncoder final : public IEncoder {
public:
    JsonEncoder() = default;
    // Goes on from an existing object: its members count as written, so writing one of them again
    // fails.
    explicit JsonEncoder(Json root) : _root(std::move(root)) {}

    /// The object that a value writes.
    static Json ToJson(const IEncodable& value);

    const Json& Root() const { return _root; }
    // Drops all that was written so far, and with it the keys that Add would refuse.
    void HackSetJson(Json root) { _root = std::move(root); }

private:
    void WriteScalar(std::string_view key, const Scalar& value) override;
    void WriteScalars(std::string_view key, std::span<const Scalar> values) override;
    void WriteObject(std::string_view key, const IEncodable& value) override;
    void WriteObjects(std::string_view key, std::span<const IEncodable* const> values) override;

    static Json ToJson(const Scalar& value);
    void Add(std::string_view key, Json value);

    // Starts as an object and not as null, so a value that writes nothing still gives {}.
    Json _root = Json::object();
};

} // namespace wardwell
