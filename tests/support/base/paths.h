#pragma once

#include <filesystem>

namespace wardwell {

/// A file or folder of the source tree, such as "content".
std::filesystem::path SourcePath(const std::filesystem::path& relative);

/// A new empty folder that is removed with its contents at the end.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace wardwell
