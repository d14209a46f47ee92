#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/big_integer.h"
#include "base/error.h"
#include "model/save/encodable.h"
#include "model/save/save_limits.h"

namespace wardwell {

/// Writes values by key into one object of the save document. Writing a key twice fails.
class IEncoder {
public:
    virtual ~IEncoder() = default;

    /// Writes an integer, a flag, a big integer, a string, an encodable or a pointer to one, a sequence of any of
    /// these, or a map from strings to any of these.
    template <class T>
    void Encode(std::string_view key, const T& value) {
        if constexpr (IsScalar<T>)
            WriteScalar(key, ToScalar(value));
        else if constexpr (IsObject<T>)
            WriteObject(key, *ToObject(value));
        else if constexpr (requires { std::ranges::begin(value)->second; })
            WriteObject(key, MapObject<T>(value));
        else if constexpr (IsScalar<std::ranges::range_value_t<T>>)
            WriteScalars(key, Collect<Scalar>(value, [](const auto& element) { return ToScalar(element); }));
        else
            WriteObjects(key, Collect<const IEncodable*>(value, [](const auto& element) { return ToObject(element); }));
    }

    void EncodeNotNull(std::string_view key, const IEncodable* value) {
        if (value) WriteObject(key, *value);
    }

    /// Writes an integer that the load reads within `range`; one outside fails, as no load could read it back.
    void EncodeInRange(std::string_view key, std::int64_t value, const SavedRange& range) {
        WriteScalar(key, range.Check(key, value));
    }

    /// Writes an id that may be absent: the empty one is saved as null.
    void EncodeOptionalId(std::string_view key, std::string_view id) {
        WriteScalar(key, id.empty() ? Scalar(nullptr) : ToScalar(id));
    }

protected:
    using Scalar = std::variant<std::nullptr_t, std::int64_t, std::string>;

    virtual void WriteScalar(std::string_view key, const Scalar& value) = 0;
    virtual void WriteScalars(std::string_view key, std::span<const Scalar> values) = 0;
    virtual void WriteObject(std::string_view key, const IEncodable& value) = 0;
    virtual void WriteObjects(std::string_view key, std::span<const IEncodable* const> values) = 0;

private:
    template <class T>
    static constexpr bool IsScalar =
        std::integral<T> || std::same_as<T, BigInteger> || std::convertible_to<const T&, std::string_view>;

    template <class T>
    static constexpr bool IsObject = std::derived_from<T, IEncodable> || requires(const T& pointer) {
        { *pointer } -> std::convertible_to<const IEncodable&>;
    };

    template <class T>
    static Scalar ToScalar(const T& value) {
        if constexpr (std::integral<T>)
            return static_cast<std::int64_t>(value);
        else if constexpr (std::same_as<T, BigInteger>)
            return value.ToString();
        else
            return std::string(std::string_view(value));
    }

    template <class T>
    static const IEncodable* ToObject(const T& value) {
        if constexpr (std::derived_from<T, IEncodable>)
            return &value;
        else
            return &Required(value, "the value to encode");
    }

    template <class Element, class Range, class Convert>
    static std::vector<Element> Collect(const Range& range, Convert convert) {
        std::vector<Element> elements;
        for (const auto& element : range) elements.push_back(convert(element));
        return elements;
    }

    /// Presents a map as an object with one key for each entry.
    template <class Map>
    class MapObject final : public IEncodable {
    public:
        explicit MapObject(const Map& map) : _map(map) {}

        void Encode(IEncoder& encoder) const override {
            for (const auto& [key, value] : _map) encoder.Encode(key, value);
        }

    private:
        const Map& _map;
    };
};

} // namespace wardwell
