#include "model/save/readers/document_reader.h"

#include "base/format.h"
#include "model/rooms/room_limits.h"

namespace wardwell {

std::string SavedObject::ReadKey(std::string_view key) const {
    if (auto value = Data().DecodeString(key)) return std::move(*value);
    throw JsonError(Data().PathOf(key) + " is missing");
}

int SavedObject::ReadDeviceCount(std::string_view key) const {
    return static_cast<int>(ReadInRange(key, 0, MaxDeviceCount));
}

int SavedObject::ReadLevel(std::string_view key) const {
    // A price is an exact power with the level as its exponent.
    constexpr int MaxLevel = 100'000;
    return static_cast<int>(ReadInRange(key, 0, MaxLevel));
}

std::int64_t SavedObject::ReadTime(std::string_view key) const {
    return ReadInRange(key, -MaxTime, MaxTime);
}

std::int64_t SavedObject::ReadInRange(std::string_view key, std::int64_t min, std::int64_t max) const {
    const auto value = Data().DecodeLong(key);
    if (value < min || value > max)
        throw ArgumentOutOfRangeError(
            Format("{0} is {1}, but should be from {2} to {3}", Data().PathOf(key), value, min, max));
    return value;
}

} // namespace wardwell
