/*
 * Builds small ZIP and WAV files in memory, byte by byte, from little-endian numbers and raw
 * strings. SampleZip gathers the file records and the central directory side by side in one loop
 * and joins them at the end. Entry names and claimed sizes go in unchecked, so an archive can be
 * made wrong on purpose.
 */
#include "support/platform/sample_files.h"

namespace wardwell {

namespace {

std::string LittleEndian(std::uint64_t value, int size) {
    std::string bytes;
    // The lowest byte goes first: 0x0314 in two bytes becomes 0x14, 0x03.
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
    return bytes;
}

std::string U16(std::uint64_t value) {
    return LittleEndian(value, 2);
}

std::string U32(std::uint64_t value) {
    return LittleEndian(value, 4);
}

std::uint32_t Crc32(const std::string& bytes) {
    std::uint32_t crc = ~0u;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (crc & 1 ? 0xEDB88320u : 0);
    }
    return ~crc;
}

} // namespace

std::string SampleZip(const std::vector<SampleZipEntry>& entries) {
    constexpr int MadeOnUnix = 0x0314;
    std::string files, directory;
    for (const auto& entry : entries) {
        // These fields stand alike in the local header and in the directory. A claimed size
        // replaces only the unpacked size; the packed size before it stays true.
        const auto shared = U16(20) + U32(0) + U32(0) + U32(Crc32(entry.Bytes)) + U32(entry.Bytes.size()) +
                            U32(entry.ClaimedSize.value_or(entry.Bytes.size())) + U16(entry.Name.size()) + U16(0);
        // Unix mode bits for a symbolic link or a regular file, which the directory keeps in the
        // upper half of the external attributes.
        const std::uint32_t mode = entry.IsLink ? 0120777 : 0100644;
        // The directory needs the offset at which this entry's local header starts, so it must
        // read the size of files before the entry is appended there.
        directory +=
            "PK\1\2" + U16(MadeOnUnix) + shared + U16(0) + U32(0) + U32(mode << 16) + U32(files.size()) + entry.Name;
        files += "PK\3\4" + shared + entry.Name + entry.Bytes;
    }
    return files + directory + "PK\5\6" + U32(0) + U16(entries.size()) + U16(entries.size()) + U32(directory.size()) +
           U32(files.size()) + U16(0);
}

std::string SampleWav(float seconds) {
    constexpr int Rate = 8000;
    // Mono samples of two bytes each: half a second is 4000 samples, or 8000 zero bytes.
    const std::string samples(2 * static_cast<std::size_t>(seconds * Rate), '\0');
    const auto format = U16(1) + U16(1) + U32(Rate) + U32(2 * Rate) + U16(2) + U16(16);
    const auto chunks = "WAVEfmt " + U32(format.size()) + format + "data" + U32(samples.size()) + samples;
    return "RIFF" + U32(chunks.size()) + chunks;
}

} // namespace wardwell
