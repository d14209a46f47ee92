/*
 * Reads members through the decoder and holds numbers to the SaveLimits ranges, passing the full
 * path along with each number.
 */
#include "model/save/readers/document_reader.h"

namespace wardwell {

std::string SavedObject::ReadKey(std::string_view key) const {
    if (auto value = Data().DecodeString(key)) return std::move(*value);
    // A null string ends here as well, since DecodeString gives none for it.
    throw JsonError(Data().PathOf(key) + " is missing");
}

int SavedObject::ReadDeviceCount(std::string_view key) const {
    return static_cast<int>(ReadInRange(key, SaveLimits::DeviceCount));
}

int SavedObject::ReadLevel(std::string_view key) const {
    return static_cast<int>(ReadInRange(key, SaveLimits::Level));
}

std::int64_t SavedObject::ReadTime(std::string_view key) const {
    return ReadInRange(key, SaveLimits::Time);
}

std::int64_t SavedObject::ReadInRange(std::string_view key, const SavedRange& range) const {
    // JsonDecoder gives 0 for an absent number, and that 0 has to pass the range check like a
    // stored one.
    return range.Check(Data().PathOf(key), Data().DecodeLong(key));
}

} // namespace wardwell
