/*
 * Unpacks zip archives into a folder and packs a folder into zip bytes, through libzip. The
 * extraction overloads wrap their input as a source and end in ExtractAll, which checks the whole
 * list of entries before it writes the first file. Packing adds files to an archive over a memory
 * buffer, whose bytes can be read only once that archive has been closed. Smart pointers hold
 * sources and archives, so wherever libzip takes over or shares one, a keep or a release must
 * match.
 */
#include "platform/zip_utils.h"

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "base/error.h"
#include "base/format.h"
#include "platform/files.h"

namespace wardwell {

namespace {

using ZipArchive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using ZipSource = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

// An archive with exactly this many entries is still accepted.
constexpr zip_int64_t MaxZipEntries = 65535;

[[noreturn]] void RefuseArchive(std::string_view why) {
    throw IoError(Format("Cannot unpack the archive: {0}", why));
}

/// The archive shares the source with the caller.
ZipArchive OpenArchive(const ZipSource& source, int flags) {
    zip_error_t error;
    zip_error_init(&error);
    ZipArchive archive(source ? zip_open_from_source(source.get(), flags, &error) : nullptr, zip_discard);
    // The text belongs to the error, so it is copied before zip_error_fini frees it.
    const std::string why = zip_error_strerror(&error);
    zip_error_fini(&error);
    if (!archive) RefuseArchive(source ? why : "it cannot be opened");
    // An opened archive frees its source when it is closed or discarded. The extra reference
    // leaves the caller's pointer a share of its own to free, and lets CompressFolder read the
    // buffer after closing.
    zip_source_keep(source.get());
    return archive;
}

ZipSource FileSource(const std::filesystem::path& file) {
    return {zip_source_file_create(file.c_str(), 0, 0, nullptr), zip_source_free};
}

// Size is what the archive claims; ExtractEntry holds the real data to it.
struct ZipEntry {
    zip_uint64_t Index;
    std::string Name;
    zip_uint64_t Size;
};

// The upper 16 bits of the attributes carry the Unix file mode: 0xA1FF0000 gives 0xA1FF, octal
// 120777, which is a link. Attributes of 0 count as no link.
bool IsLink(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(archive, index, 0, &system, &attributes);
    return S_ISLNK(attributes >> 16);
}

/// Looks at every entry before the first is written.
std::vector<ZipEntry> CheckedEntries(zip_t* archive) {
    const auto count = zip_get_num_entries(archive, 0);
    if (count > MaxZipEntries) RefuseArchive("it has too many entries");
    std::vector<ZipEntry> entries;
    auto room = ZipUtils::MaxUnpackedBytes;
    for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(count); ++index) {
        zip_stat_t entry;
        if (zip_stat_index(archive, index, 0, &entry) != 0) RefuseArchive(zip_strerror(archive));
        if (!StaysInsideFolder(entry.name)) RefuseArchive(Format("'{0}' leads outside the folder", entry.name));
        if (IsLink(archive, index)) RefuseArchive(Format("'{0}' is a link", entry.name));
        // The room left is compared before it is reduced, so no sum of sizes can wrap around. Of
        // 256 MiB, an entry of 200 leaves 56; a next one of 56 passes, and one of 100 is refused.
        if (entry.size > room) RefuseArchive("it unpacks to more than 256 MiB");
        room -= entry.size;
        entries.push_back({index, entry.name, entry.size});
    }
    return entries;
}

void ExtractEntry(zip_t* archive, const ZipEntry& entry, const std::filesystem::path& file) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> in(zip_fopen_index(archive, entry.Index, 0), zip_fclose);
    if (!in) RefuseArchive(zip_strerror(archive));
    // An archive need not list a folder before its files, and folder entries may be skipped, so
    // each file makes its own parents.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    std::array<char, 4096> buffer;
    zip_uint64_t written = 0;
    // zip_fread gives 0 at the end of the entry and a negative number on failure.
    while (const auto size = zip_fread(in.get(), buffer.data(), buffer.size())) {
        if (size < 0) RefuseArchive(zip_file_strerror(in.get()));
        // The size limit was checked against what the entries claim.
        written += static_cast<zip_uint64_t>(size);
        // This comes before the write, so a file never grows past its claim. If an entry claims
        // 5000 bytes, a block of 4096 passes, and 1000 more make 5096 and throw.
        if (written > entry.Size) RefuseArchive(Format("'{0}' is larger than it claims", entry.Name));
        out.write(buffer.data(), size);
    }
    // Closing flushes the last bytes, so a full disk may show only here. The stream also remembers
    // earlier failed writes, so one check after the loop covers them all.
    out.close();
    if (!out) RefuseArchive(Format("'{0}' cannot be written", file.string()));
}

enum class FolderEntries { Create, Skip };

void ExtractAll(const ZipSource& source, const std::string& password, FolderEntries folders,
                const std::filesystem::path& outFolder) {
    const auto archive = OpenArchive(source, ZIP_RDONLY);
    // libzip takes the default password when it opens an encrypted entry, so it must be set before
    // ExtractEntry runs.
    if (!password.empty()) zip_set_default_password(archive.get(), password.c_str());
    for (const auto& entry : CheckedEntries(archive.get())) {
        if (!entry.Name.ends_with('/'))
            ExtractEntry(archive.get(), entry, outFolder / entry.Name);
        else if (folders == FolderEntries::Create)
            std::filesystem::create_directories(outFolder / entry.Name);
    }
}

[[noreturn]] void FailToCompress(zip_t* archive) {
    throw IoError(Format("Cannot write the archive: {0}", zip_strerror(archive)));
}

// Entry names are relative to the root, which stays the same while the recursion descends. A root
// with b.txt and a/c.txt gives a/c.txt, then b.txt. A folder without files leaves no entry.
void AddFolder(zip_t* archive, const std::filesystem::path& root, const std::filesystem::path& folder, int level) {
    std::vector<std::filesystem::directory_entry> entries(std::filesystem::directory_iterator(folder), {});
    // Directory iteration has no fixed order; sorting makes the order of entries repeatable.
    std::ranges::sort(entries);
    for (const auto& entry : entries)
        if (entry.is_directory()) AddFolder(archive, root, entry.path(), level);
    for (const auto& entry : entries) {
        if (!entry.is_regular_file()) continue;
        auto source = FileSource(entry.path());
        const auto name = entry.path().lexically_relative(root).generic_string();
        // libzip reads the file's data only in zip_close, so the file must stay in place until
        // then. If adding fails, the smart pointer still owns the source and frees it.
        const auto index = zip_file_add(archive, name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
        if (index < 0) FailToCompress(archive);
        source.release(); // The archive owns it now.
        zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, level);
        zip_file_set_mtime(archive, index, std::time(nullptr), 0);
    }
}

} // namespace

void ZipUtils::ExtractZipFile(const std::filesystem::path& archive, const std::filesystem::path& outFolder) {
    ExtractAll(FileSource(archive), "", FolderEntries::Create, outFolder);
}

void ZipUtils::ExtractZipFile(std::istream& archive, const std::filesystem::path& outFolder) {
    // libzip reads these bytes in place without copying them, so they are declared before the
    // source and outlive it.
    const std::string bytes(std::istreambuf_iterator<char>(archive), {});
    if (bytes.empty()) RefuseArchive("it is empty");
    const ZipSource source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
    ExtractAll(source, "", FolderEntries::Create, outFolder);
}

void ZipUtils::ExtractZipFile(const std::filesystem::path& archive, const std::string& password,
                              const std::filesystem::path& outFolder) {
    ExtractAll(FileSource(archive), password, FolderEntries::Skip, outFolder);
}

std::string ZipUtils::CompressFolder(const std::filesystem::path& folder, int compressionLevel) {
    const ZipSource memory(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    auto archive = OpenArchive(memory, ZIP_TRUNCATE);
    AddFolder(archive.get(), folder, folder, compressionLevel);
    // libzip writes nothing at all for an archive without entries, which is just its end record.
    if (zip_get_num_entries(archive.get(), 0) == 0) return std::string("PK\5\6").append(18, '\0');
    // The files are compressed into memory here. On failure the archive stays open, so its error
    // can still be read before the smart pointer discards it.
    if (zip_close(archive.get()) != 0) FailToCompress(archive.get());
    archive.release(); // Closing has freed it.

    zip_stat_t written;
    zip_source_stat(memory.get(), &written);
    std::string bytes(written.size, '\0');
    zip_source_open(memory.get());
    zip_source_read(memory.get(), bytes.data(), bytes.size());
    zip_source_close(memory.get());
    return bytes;
}

} // namespace wardwell
