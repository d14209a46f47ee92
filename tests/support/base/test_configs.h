#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "config/config_manager.h"

namespace wardwell {

/// Config files held in memory. A file that was not given reads as an empty object.
class MemoryConfigStorage final : public IConfigStorage {
public:
    /// `files` is one JSON object from file name to content: `{"money": {"soft": {}}, "constant": {...}}`.
    explicit MemoryConfigStorage(std::string_view files = "{}") { Merge(files); }

    /// Adds rows to tables and members to single objects, replacing those of the same key.
    /// A row that has no "key" member gets its table key as one.
    void Merge(std::string_view files);
    /// Takes in every file of a folder below the source tree's root.
    void AddFolder(std::string_view folder);
    std::optional<std::string> ReadTextFile(const std::string& name) const override;

    /// The text of each file, for tests that need it malformed or (with no value) missing.
    std::map<std::string, std::optional<std::string>> Files;
    mutable int Reads = 0;
};

/// The ".json" files of a folder below the source tree's root.
std::shared_ptr<const IConfigStorage> SourceFolderStorage(std::string_view folder);

/// A config manager over files in memory, which is the shared instance while it lives. Its language is "en".
/// Files are read on first use, so `Storage->Merge` works until then.
struct TestConfigs {
    explicit TestConfigs(std::string_view files = "{}", std::string_view languages = "{}");

    std::shared_ptr<MemoryConfigStorage> Storage;
    ConfigManager Manager;
};

} // namespace wardwell
