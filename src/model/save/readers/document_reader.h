#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "model/save/decoder.h"
#include "model/save/decoders/decoder_list.h"
#include "model/save/save_limits.h"

namespace wardwell {

/// One object of a save, with the layout version of its document. Its numbers are read within the save's limits.
class SavedObject {
public:
    SavedObject(int version, DecoderPtr data) : _version(version), _data(std::move(data)) {}

protected:
    const IDecoder& Data() const { return Required(_data, "a part of the saved game"); }

    /// The key of a config row, which must be there.
    std::string ReadKey(std::string_view key) const;
    int ReadDeviceCount(std::string_view key) const;
    int ReadLevel(std::string_view key) const;
    std::int64_t ReadTime(std::string_view key) const;
    std::int64_t ReadInRange(std::string_view key, const SavedRange& range) const;

    /// The decoder of a nested object.
    template <class Factory>
    auto Part(std::string_view key) const {
        const auto& data = Data();
        return Factory::Decode(_version,
                               Factory::IsRequired(_version) ? data.DecodeObject(key) : data.DecodeObjectOrNull(key));
    }

    /// The decoders of an array's objects; none when the array is absent.
    template <class Factory>
    auto Parts(std::string_view key) const {
        DecoderList<typename Factory::Decoder> parts;
        Data().DecodeList(key, parts, [this](const DecoderPtr& element) { return Factory::Decode(_version, element); });
        return parts;
    }

    /// Another decoder over this same object.
    template <class Factory>
    auto Recast() const {
        return Factory::Decode(_version, _data);
    }

    int Version() const { return _version; }

private:
    int _version;
    DecoderPtr _data;
};

/// A decoder that reads its values from the save when it is asked for them.
template <class Interface>
class DocumentReader : public Interface, public SavedObject {
public:
    using Decoder = Interface;
    using SavedObject::SavedObject;
};

/// Picks the decoder of a part that every save holds, in one layout so far.
template <class Reader>
struct DecoderFactory {
    using Decoder = typename Reader::Decoder;

    static bool IsRequired(int /*version*/) { return true; }
    static std::unique_ptr<Decoder> Decode(int version, DecoderPtr data) {
        return std::make_unique<Reader>(version, std::move(data));
    }
};

/// Picks the decoder of a part that a save may lack, and that then starts as a new player's.
template <class Reader, class Fallback>
struct OptionalDecoderFactory {
    using Decoder = typename Reader::Decoder;

    static bool IsRequired(int /*version*/) { return false; }
    static std::unique_ptr<Decoder> Decode(int version, DecoderPtr data) {
        if (!data) return std::make_unique<Fallback>();
        return std::make_unique<Reader>(version, std::move(data));
    }
};

/// Picks the decoder of a part that saves hold since `FirstVersion`; in older ones it starts as a new player's.
template <class Reader, class Fallback, int FirstVersion>
struct AddedPartDecoderFactory {
    using Decoder = typename Reader::Decoder;

    static bool IsRequired(int version) { return version >= FirstVersion; }
    static std::unique_ptr<Decoder> Decode(int version, DecoderPtr data) {
        if (!IsRequired(version)) return std::make_unique<Fallback>();
        return std::make_unique<Reader>(version, std::move(data));
    }
};

} // namespace wardwell
