#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace wardwell {

// These throw an error that names the file when they fail.
std::string ReadFile(const std::filesystem::path& file);
/// Creates missing folders. A reader sees the old file or the new one, never a part.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);
void AppendToFile(const std::filesystem::path& file, std::string_view bytes);

/// Whether a relative path, whoever wrote it, stays inside the folder that it is appended to.
bool StaysInsideFolder(std::string_view relativePath);

} // namespace wardwell
