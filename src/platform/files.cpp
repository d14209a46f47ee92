/*
 * Reads, replaces and appends to whole files, and checks relative paths by their text. Both
 * writers share one helper, and failures of all three file operations surface as an IoError.
 */
#include "platform/files.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "base/error.h"
#include "base/format.h"

namespace wardwell {

namespace {

[[noreturn]] void ThrowFileError(std::string_view action, const std::filesystem::path& file, std::string_view why) {
    throw IoError(Format("Cannot {0} '{1}': {2}", action, file.string(), why));
}

void PutBytes(const std::filesystem::path& file, std::string_view bytes, std::ios::openmode mode) {
    std::error_code reportedByTheWrite;
    std::filesystem::create_directories(file.parent_path(), reportedByTheWrite);
    std::ofstream out(file, std::ios::binary | mode);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing pushes out the buffer, so a full disk shows in the stream's state before it is
    // tested.
    out.close();
    if (!out) ThrowFileError("write", file, std::strerror(errno));
}

} // namespace

std::string ReadFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) ThrowFileError("read", file, error.message());
    std::string bytes(size, '\0');
    std::ifstream in(file, std::ios::binary);
    // Fewer bytes than the size promised count as a failure. An empty file gives an empty string.
    if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) ThrowFileError("read", file, std::strerror(errno));
    return bytes;
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    // "save.db" is first written as "save.db.part" in the same folder, so the rename stays on one
    // file system and the old file is untouched until then.
    const auto part = std::filesystem::path(file) += ".part";
    PutBytes(part, bytes, std::ios::trunc);
    std::error_code error;
    std::filesystem::rename(part, file, error);
    if (error) ThrowFileError("write", file, error.message());
}

void AppendToFile(const std::filesystem::path& file, std::string_view bytes) {
    PutBytes(file, bytes, std::ios::app);
}

bool StaysInsideFolder(std::string_view relativePath) {
    // Backslashes and colons separate folders and drives elsewhere, and have no business in a portable name.
    if (relativePath.find_first_of(std::string_view("\\:\0", 3)) != std::string_view::npos) return false;
    const std::filesystem::path path(relativePath);
    if (path.is_absolute()) return false;
    // Compares whole components: "a..b" passes, while "a/../b" is refused even though it would end
    // up inside.
    for (const auto& part : path)
        if (part == "..") return false;
    return true;
}

} // namespace wardwell
