/*
 * Gives the save readers one keyed view of an object in the document, with the rules for absent
 * keys settled in one place. An implementation supplies the virtual reads, and the non-virtual
 * helpers are built on them. Most helpers ask Has first, so that an absent key yields a fallback
 * while a value of the wrong type still fails. Nested objects come back as shared decoders, which
 * their holders can keep for later reads.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/big_integer.h"
#include "base/ordered_map.h"

namespace wardwell {

class IDecoder;
using DecoderPtr = std::shared_ptr<const IDecoder>;

/// Reads values by key from one object of the save document. A value of the wrong type is an error that names it.
class IDecoder {
public:
    using Entries = std::vector<std::pair<std::string, DecoderPtr>>;

    virtual ~IDecoder() = default;

    virtual bool Has(std::string_view key) const = 0;
    /// Where the key stands in the document, for error messages.
    virtual std::string PathOf(std::string_view key) const = 0;

    // An absent key reads as 0, false or nothing.
    virtual int DecodeInteger(std::string_view key) const = 0;
    virtual std::int64_t DecodeLong(std::string_view key) const = 0;
    virtual std::optional<std::string> DecodeString(std::string_view key) const = 0;
    // Flags are read from numbers: 1 is true, 0 and -1 are false, and so is an absent key.
    bool DecodeBool(std::string_view key) const { return DecodeInteger(key) > 0; }

    // An absent key fails.
    virtual BigInteger DecodeBigInteger(std::string_view key) const = 0;
    // Where the key is optional, use the OrNull and OrEmpty forms below, which ask Has first.
    virtual DecoderPtr DecodeObject(std::string_view key) const = 0;
    virtual std::vector<DecoderPtr> DecodeList(std::string_view key) const = 0;
    virtual Entries DecodeDictionary(std::string_view key) const = 0;
    virtual void DecodeList(std::string_view key, std::vector<int>& list) const = 0;
    virtual void DecodeList(std::string_view key, std::vector<std::int64_t>& list) const = 0;
    virtual void DecodeList(std::string_view key, std::vector<std::string>& list) const = 0;

    // An absent key adds nothing; a name that the map already holds fails.
    virtual void DecodeDictionary(std::string_view key, OrderedMap<std::string, int>& map) const = 0;
    virtual void DecodeDictionary(std::string_view key, OrderedMap<std::string, std::int64_t>& map) const = 0;
    virtual void DecodeDictionary(std::string_view key, OrderedMap<std::string, BigInteger>& map) const = 0;
    virtual void DecodeDictionary(std::string_view key, OrderedMap<std::string, std::string>& map) const = 0;

    // Builds each value from its entry's decoder, so T can be a type that has no overload above.
    // If `read` throws midway, the entries already added stay in the map.
    template <class T, class Read>
    void DecodeDictionary(std::string_view key, OrderedMap<std::string, T>& map, Read read) const {
        for (const auto& [name, entry] : DecodeDictionaryOrEmpty(key)) map.Add(name, read(entry));
    }
    // Elements are appended and the list is not cleared first: one that holds 2 elements and reads
    // 3 ends with 5.
    template <class T, class Read>
    void DecodeList(std::string_view key, std::vector<T>& list, Read read) const {
        for (const auto& element : DecodeListOrEmpty(key)) list.push_back(read(element));
    }

    // An absent key gives the fallback.
    std::optional<std::string> DecodeStringOrNull(std::string_view key) const { return DecodeString(key); }
    // The fallback serves an absent key alone; for a key that is there, the result of DecodeString
    // is passed on as it is.
    std::optional<std::string> DecodeStringOrDefault(std::string_view key, std::string fallback) const {
        return Has(key) ? DecodeString(key) : std::move(fallback);
    }
    // DecodeBool cannot tell an absent key from a saved 0, so without the Has test a fallback of
    // true would be lost.
    bool DecodeBoolOrDefault(std::string_view key, bool fallback) const {
        return Has(key) ? DecodeBool(key) : fallback;
    }
    // A saved 0 is kept: with a fallback of 5 it still reads as 0, and only an absent key gives 5.
    int DecodeIntegerOrDefault(std::string_view key, int fallback) const {
        return Has(key) ? DecodeInteger(key) : fallback;
    }
    std::int64_t DecodeLongOrDefault(std::string_view key, std::int64_t fallback) const {
        return Has(key) ? DecodeLong(key) : fallback;
    }
    // DecodeBigInteger fails on an absent key, so the Has test is what makes the key optional.
    BigInteger DecodeBigIntegerOrDefault(std::string_view key, const BigInteger& fallback) const {
        return Has(key) ? DecodeBigInteger(key) : fallback;
    }
    // Callers must test the pointer before they read through it, as null is the answer for an
    // absent key.
    DecoderPtr DecodeObjectOrNull(std::string_view key) const { return Has(key) ? DecodeObject(key) : nullptr; }
    std::vector<DecoderPtr> DecodeListOrEmpty(std::string_view key) const {
        return Has(key) ? DecodeList(key) : std::vector<DecoderPtr>();
    }
    // The empty result lets a caller loop without a test of its own, as the template
    // DecodeDictionary does.
    Entries DecodeDictionaryOrEmpty(std::string_view key) const { return Has(key) ? DecodeDictionary(key) : Entries(); }
};

} // namespace wardwell
