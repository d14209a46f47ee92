/*
 * Names the folders of downloaded config sets and reads tables by key, either from the app's
 * resources or from one downloaded set.
 */
#include "app/services/config_sets/config_storages.h"

#include "base/error.h"
#include "base/format.h"
#include "platform/application.h"
#include "platform/data_folder.h"
#include "platform/files.h"
#include "platform/resources.h"

namespace wardwell {

// All paths are siblings in the data folder, so the shelf can turn one kind of set into another by
// a rename. The refused folder and its list differ only by the .json ending.
ConfigSetFolders::ConfigSetFolders(const DataFolder& data)
    : Storage(data.Path() / ("Configs_" + Application::Version())),
      Staged(data.Path() / ("ConfigsNewTemp_" + Application::Version())),
      Trial(data.Path() / ("ConfigsTrial_" + Application::Version())),
      Refused(data.Path() / ("ConfigsRefused_" + Application::Version())),
      Retired(data.Path() / ("ConfigsRetired_" + Application::Version())),
      RefusedList(data.Path() / ("ConfigsRefused_" + Application::Version() + ".json")),
      Unpack(data.Path() / ("ConfigsUnpackTemp_" + Application::Version())),
      Download(data.Path() / ("ConfigsDownload_" + Application::Version())) {}

// Only the presence of the file counts, not its content; a folder that does not exist gives false.
bool ConfigSetFolders::IsComplete(const std::filesystem::path& set) {
    return std::filesystem::is_regular_file(set / CheckFile);
}

std::optional<std::string> ConfigFileProvider::ReadTextFile(const std::string& key) const {
    return _resources.Read(_folder + key, ".json");
}

// The key credential leads to common/credential.json inside the set. A missing file throws instead
// of giving an empty result.
std::optional<std::string> ConfigPersistenceFileProvider::ReadTextFile(const std::string& key) const {
    const auto name = key + ConfigFileSuffix;
    const auto file = _storage / "common" / name;
    if (!std::filesystem::is_regular_file(file))
        throw FileNotFoundError(
            Format("Cannot find file [{0}] by any path in storage [{1}]!", name, _storage.string()));
    return ReadFile(file);
}

} // namespace wardwell
