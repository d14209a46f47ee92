/*
 * Declares the reader of JSON saves: each decoder is a view of one object in a shared, read-only
 * tree, made up of a pointer to that object and its path. Parse makes the decoder of the root, and
 * DecodeObject, DecodeList and DecodeDictionary make those of nested objects. Reads change nothing
 * in the decoder, so they can come in any order and be repeated.
 */
#pragma once

#include <memory>
#include <string>

#include "base/json_fwd.h"
#include "model/save/decoder.h"

namespace wardwell {

/// Reads a save document from a JSON tree. The decoders of nested objects keep the tree alive.
class JsonDecoder final : public IDecoder {
public:
    /// Every read fails when `root` is not an object.
    explicit JsonDecoder(std::shared_ptr<const Json> root, std::string path = "")
        : _root(std::move(root)), _path(std::move(path)) {}

    /// A JsonError unless the text is a JSON object.
    static DecoderPtr Parse(std::string_view text);

    using IDecoder::DecodeDictionary;
    using IDecoder::DecodeList;

    // True for a member that holds null as well.
    bool Has(std::string_view key) const override { return Find(key); }
    std::string PathOf(std::string_view key) const override;

    int DecodeInteger(std::string_view key) const override;
    std::int64_t DecodeLong(std::string_view key) const override;
    std::optional<std::string> DecodeString(std::string_view key) const override;
    BigInteger DecodeBigInteger(std::string_view key) const override;
    DecoderPtr DecodeObject(std::string_view key) const override;

    std::vector<DecoderPtr> DecodeList(std::string_view key) const override;
    // The overloads that take a list append to it and fail when the key is absent.
    void DecodeList(std::string_view key, std::vector<int>& list) const override;
    void DecodeList(std::string_view key, std::vector<std::int64_t>& list) const override;
    void DecodeList(std::string_view key, std::vector<std::string>& list) const override;

    Entries DecodeDictionary(std::string_view key) const override;
    // The overloads that take a map leave it as it is when the key is absent, while the one that
    // returns entries fails.
    void DecodeDictionary(std::string_view key, OrderedMap<std::string, int>& map) const override;
    void DecodeDictionary(std::string_view key, OrderedMap<std::string, std::int64_t>& map) const override;
    void DecodeDictionary(std::string_view key, OrderedMap<std::string, BigInteger>& map) const override;
    void DecodeDictionary(std::string_view key, OrderedMap<std::string, std::string>& map) const override;

private:
    // Null when the key is absent; fails when this value is not an object.
    const Json* Find(std::string_view key) const;
    const Json& At(std::string_view key) const;

    // These templates are defined in the source file, so new element types have to be used from
    // there.
    template <class T>
    T Convert(const Json& value, std::string path) const;
    template <class T>
    void FillList(std::string_view key, std::vector<T>& list) const;
    template <class T>
    void FillMap(std::string_view key, OrderedMap<std::string, T>& map) const;

    // Points at this decoder's own object but keeps the whole tree alive.
    std::shared_ptr<const Json> _root;
    std::string _path;
};

} // namespace wardwell
