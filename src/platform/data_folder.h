#pragma once

#include <filesystem>

namespace wardwell {

/// The app's persistent folder, held against other processes for as long as this object lives.
class DataFolder {
public:
    /// Creates the folder. Throws when it cannot be used, or another game holds it.
    explicit DataFolder(const std::filesystem::path& path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    /// Absolute.
    const std::filesystem::path& Path() const { return _path; }
    bool IsWritable() const;

private:
    std::filesystem::path _path;
    int _lock = -1;
};

} // namespace wardwell
