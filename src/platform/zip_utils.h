#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>

namespace wardwell {

/// Zip archives. Extraction overwrites files, and throws on a damaged archive, a link, an entry that leads outside
/// the folder, or more than `MaxUnpackedBytes` in all.
class ZipUtils {
public:
    static constexpr std::uint64_t MaxUnpackedBytes = 256u << 20;

    static void ExtractZipFile(const std::filesystem::path& archive, const std::filesystem::path& outFolder);
    static void ExtractZipFile(std::istream& archive, const std::filesystem::path& outFolder);
    /// Skips folder entries. An empty password is none.
    static void ExtractZipFile(const std::filesystem::path& archive, const std::string& password,
                               const std::filesystem::path& outFolder);

    /// The bytes of an archive of all files in and below a folder, those of sub-folders first.
    static std::string CompressFolder(const std::filesystem::path& folder, int compressionLevel);
};

} // namespace wardwell
