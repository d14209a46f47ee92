/*
 * Serves content files below one root folder. `Read` and `Exists` both go through `Locate`, which
 * turns path and extension into a file name and refuses paths that leave the root, while `List`
 * makes the same check on its folder.
 */
#include "platform/resources.h"

#include <algorithm>

#include "platform/files.h"

namespace wardwell {

FolderResources::FolderResources(std::filesystem::path root) : _root(std::move(root)) {}

std::optional<std::string> FolderResources::Read(std::string_view path, std::string_view extension) const {
    const auto file = Locate(path, extension);
    return file ? std::optional(ReadFile(*file)) : std::nullopt;
}

bool FolderResources::Exists(std::string_view path, std::string_view extension) const {
    return Locate(path, extension).has_value();
}

std::vector<std::string> FolderResources::List(std::string_view folder, std::string_view extension) const {
    std::vector<std::string> paths;
    if (!StaysInsideFolder(folder)) return paths;
    std::error_code absent;
    // With the error code, a missing folder yields an empty list instead of an exception.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(_root / folder, absent)) {
        // An extension may have several parts, as ".model.json" has.
        const std::string file = entry.path().lexically_relative(_root).generic_string();
        // "UI/Exit.model.json" listed for ".model.json" gives "UI/Exit", which `Read` accepts with
        // the same extension.
        if (entry.is_regular_file() && file.ends_with(extension))
            paths.push_back(file.substr(0, file.size() - extension.size()));
    }
    // Directory iteration has no specified order.
    std::ranges::sort(paths);
    return paths;
}

std::optional<std::filesystem::path> FolderResources::Locate(std::string_view path, std::string_view extension) const {
    // Paths also come from downloaded tables.
    if (!StaysInsideFolder(path)) return std::nullopt;
    // `+=` adds the text without a separator and keeps dots in the name: "a.b" with ".json"
    // becomes "a.b.json", where `replace_extension` would give "a.json".
    auto file = (_root / path) += extension;
    std::error_code absent;
    if (!std::filesystem::is_regular_file(file, absent)) return std::nullopt;
    return file;
}

} // namespace wardwell
