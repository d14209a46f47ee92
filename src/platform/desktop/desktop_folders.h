#pragma once

#include <filesystem>

namespace wardwell {

/// The player's folder for this app.
std::filesystem::path DefaultDataFolder();
/// The given folder, or, when that is empty, the nearest "content" beside or above the executable.
std::filesystem::path FindContentFolder(const std::filesystem::path& given);

} // namespace wardwell
