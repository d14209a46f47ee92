#include "app/services/config_sets/config_manager_factory.h"

#include "app/services/config_sets/config_set_check.h"
#include "app/services/localization/language_manager.h"
#include "base/log.h"
#include "config/assets/localization_configs.h"
#include "config/config_manager.h"

namespace wardwell {

std::shared_ptr<IConfigManagerExtended> ConfigManagerFactory::Create() {
    InstallStagedSet();
    const auto manager = std::make_shared<ConfigManager>(
        ChooseStorage(), std::make_shared<ConfigFileProvider>(_resources, ConfigManager::ConfigsPath));
    IConfig::ConfigManagerInstance = manager.get();
    manager->InitializeLocalizationDictionary(_languageManager.LanguageConfig().LocalizationFolder);
    _languageChanged = _languageManager.AddLanguageChangedHandler(
        [manager](const std::string& folder) { manager->InitializeLocalizationDictionary(folder); });
    return manager;
}

void ConfigManagerFactory::InstallStagedSet() const {
    if (!ConfigSetFolders::IsComplete(_folders.Staged)) return;

    // Once installed, a set that cannot run would stop every start, and with it the download of a better one.
    const auto faults = _check.Faults(std::make_shared<ConfigPersistenceFileProvider>(_folders.Staged));
    if (!faults.empty()) {
        Log::Error("The downloaded content is broken and was removed: " + faults.front());
        std::filesystem::remove_all(_folders.Staged);
        return;
    }
    std::filesystem::remove_all(_folders.Storage);
    std::filesystem::rename(_folders.Staged, _folders.Storage);
}

void ConfigManagerFactory::SetAsideDownloadedSet(const std::string& reason) const {
    Log::Error("The downloaded content could not start the game and was removed: " + reason);
    std::filesystem::remove_all(_folders.Storage);
}

std::shared_ptr<const IConfigStorage> ConfigManagerFactory::ChooseStorage() {
    _usesDownloadedSet = ConfigSetFolders::IsComplete(_folders.Storage);
    if (_usesDownloadedSet) return std::make_shared<ConfigPersistenceFileProvider>(_folders.Storage);
    return std::make_shared<ConfigFileProvider>(_resources);
}

} // namespace wardwell
