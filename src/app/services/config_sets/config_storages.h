#pragma once

#include <filesystem>
#include <string>

#include "config/i_config_storage.h"

namespace wardwell {

class DataFolder;
class IResources;

/// Where downloaded config sets lie. Every name carries the app's version, so an update ignores the older sets.
struct ConfigSetFolders {
    /// The file whose presence marks a set as complete.
    static constexpr const char* CheckFile = "manifest.json";

    /// The set that last started the game and saved it.
    std::filesystem::path Storage;
    /// A set that waits for the next start.
    std::filesystem::path Staged;
    /// A checked set that has yet to start the game once.
    std::filesystem::path Trial;
    /// The last set that was refused, kept to show why.
    std::filesystem::path Refused;
    /// A set on its way out, which nothing needs.
    std::filesystem::path Retired;
    /// The version and content of the sets refused lately, so that none of them is tried again.
    std::filesystem::path RefusedList;
    std::filesystem::path Unpack;
    std::filesystem::path Download;

    explicit ConfigSetFolders(const DataFolder& data);
    static bool IsComplete(const std::filesystem::path& set);
};

/// Reads the files that ship with the app.
class ConfigFileProvider final : public IConfigStorage {
public:
    static constexpr std::string_view CommonPath = "Data/Configs/common/";

    explicit ConfigFileProvider(const IResources& resources, std::string_view folder = CommonPath)
        : _resources(resources), _folder(folder) {}

    std::optional<std::string> ReadTextFile(const std::string& key) const override;

private:
    const IResources& _resources;
    std::string _folder;
};

/// Reads a downloaded set. A table that it lacks is an error: sets are never mixed.
class ConfigPersistenceFileProvider final : public IConfigStorage {
public:
    static constexpr const char* ConfigFileSuffix = ".json";

    explicit ConfigPersistenceFileProvider(std::filesystem::path storage) : _storage(std::move(storage)) {}

    std::optional<std::string> ReadTextFile(const std::string& key) const override;

private:
    std::filesystem::path _storage;
};

} // namespace wardwell
