#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace wardwell {

struct SampleZipEntry {
    std::string Name;
    std::string Bytes;
    bool IsLink = false;
    /// The unpacked size that the archive states, when it is to lie.
    std::optional<std::uint32_t> ClaimedSize;
};

/// An uncompressed archive with exactly these entries, however wrong they are.
std::string SampleZip(const std::vector<SampleZipEntry>& entries);
/// A WAV file of silence.
std::string SampleWav(float seconds);

} // namespace wardwell
