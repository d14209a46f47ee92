/*
 * Settles where the save and the content live. Each public function returns a usable path or
 * throws IoError with the option that helps, so an empty path does not reach the caller.
 */
#include "platform/desktop/desktop_folders.h"

#include <SDL.h>

#include <memory>

#include "base/error.h"
#include "base/format.h"

namespace wardwell {

namespace {

// Takes over SDL's string and frees it. SDL ends these paths with a separator, so parent_path
// drops just that: "/opt/game/" becomes "/opt/game". Null gives an empty path.
std::filesystem::path TakeSdlPath(char* text) {
    const std::unique_ptr<char, decltype(&SDL_free)> owner(text, SDL_free);
    return text ? std::filesystem::path(text).parent_path() : "";
}

} // namespace

std::filesystem::path DefaultDataFolder() {
    auto folder = TakeSdlPath(SDL_GetPrefPath(nullptr, "wardwell"));
    if (folder.empty())
        throw IoError(Format("There is no folder for the save ({0}). Name one with --data-dir.", SDL_GetError()));
    return folder;
}

std::filesystem::path FindContentFolder(const std::filesystem::path& given) {
    std::error_code absent;
    if (!given.empty()) {
        if (!std::filesystem::is_directory(given, absent))
            throw IoError(Format("The content folder '{0}' does not exist.", given.string()));
        return std::filesystem::absolute(given);
    }
    // From "/opt/game/bin" this tries "content" in bin, then in game, then in opt. It stops at the
    // root, which has no relative part. An empty path has none either, so a failed SDL_GetBasePath
    // goes straight to the error.
    for (auto folder = TakeSdlPath(SDL_GetBasePath()); folder.has_relative_path(); folder = folder.parent_path())
        if (std::filesystem::is_directory(folder / "content", absent)) return folder / "content";
    throw IoError("There is no content folder near the executable. Name one with --content.");
}

} // namespace wardwell
