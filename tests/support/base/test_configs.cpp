/*
 * Feeds configs to a config manager from memory, from folders of the source tree, or from both.
 * JSON given as text goes through Merge, which combines it with what is held, while AddFolder
 * replaces whole files with their text on disk. ReadTextFile then serves the result from the one
 * map that both fill.
 */
#include "support/base/test_configs.h"

#include <fstream>
#include <iterator>

#include "base/json.h"
#include "config/i_config.h"
#include "support/base/paths.h"

namespace wardwell {
namespace {

bool IsConfigTable(const std::string& name) {
#define WARDWELL_NAME(Name) #Name,
    static const std::set<std::string> singles{WARDWELL_CONFIG_SINGLES(WARDWELL_NAME)};
#undef WARDWELL_NAME
    // The singles are named with a capital and files without, so "money" is looked up as "Money".
    // An empty name makes `at` throw.
    return !singles.contains(static_cast<char>(std::toupper(name.at(0))) + name.substr(1));
}

class FolderConfigStorage final : public IConfigStorage {
public:
    explicit FolderConfigStorage(std::filesystem::path folder) : _folder(std::move(folder)) {}

    std::optional<std::string> ReadTextFile(const std::string& name) const override {
        std::ifstream file(_folder / (name + ".json"), std::ios::binary);
        if (!file) return std::nullopt;
        return std::string(std::istreambuf_iterator<char>(file), {});
    }

private:
    std::filesystem::path _folder;
};

} // namespace

void MemoryConfigStorage::Merge(std::string_view files) {
    Json added = ParseJson(files);
    for (auto& [name, content] : added.items()) {
        // A name seen for the first time and a file marked as missing both start from an empty
        // object.
        Json merged = ParseJson(Files[name].value_or("{}"));
        for (auto& [key, value] : content.items()) {
            // Single objects are left alone, since an extra "key" would be one more member there.
            // Rows that are not objects cannot take one.
            if (IsConfigTable(name) && value.is_object() && !value.contains("key")) value["key"] = key;
            // Replacement is by whole value: merging {"soft": {"a": 1}} over {"soft": {"b": 2}}
            // drops "b".
            merged[key] = value;
        }
        Files[name] = WriteJson(merged);
    }
}

void MemoryConfigStorage::AddFolder(std::string_view folder) {
    for (const auto& file : std::filesystem::directory_iterator(SourcePath(folder))) {
        const std::string name = file.path().stem();
        Files[name] = SourceFolderStorage(folder)->ReadTextFile(name);
    }
}

std::optional<std::string> MemoryConfigStorage::ReadTextFile(const std::string& name) const {
    // Counts each request, also those for files that are not held.
    ++Reads;
    const auto found = Files.find(name);
    // A name that is not in the map reads as "{}", but one held without a value reads as nullopt,
    // which is how a test makes a file missing.
    return found == Files.end() ? "{}" : found->second;
}

std::shared_ptr<const IConfigStorage> SourceFolderStorage(std::string_view folder) {
    return std::make_shared<FolderConfigStorage>(SourcePath(folder));
}

TestConfigs::TestConfigs(std::string_view files, std::string_view languages)
    : Storage(std::make_shared<MemoryConfigStorage>(files)),
      Manager(Storage, std::make_shared<MemoryConfigStorage>(languages)) {
    IConfig::ConfigManagerInstance = &Manager;
    Manager.InitializeLocalizationDictionary("en");
}

} // namespace wardwell
