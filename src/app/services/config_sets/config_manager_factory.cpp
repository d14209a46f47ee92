#include "app/services/config_sets/config_manager_factory.h"

#include "app/services/localization/language_manager.h"
#include "base/log.h"
#include "config/assets/localization_configs.h"
#include "config/config_audit.h"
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

    // Once installed, a set that does not read would stop every start.
    const auto report = AuditConfigs(std::make_shared<ConfigPersistenceFileProvider>(_folders.Staged));
    if (!report.Errors.empty()) {
        Log::Error("The downloaded content is broken and was removed: " + report.Errors.front());
        std::filesystem::remove_all(_folders.Staged);
        return;
    }
    std::filesystem::remove_all(_folders.Storage);
    std::filesystem::rename(_folders.Staged, _folders.Storage);
}

std::shared_ptr<const IConfigStorage> ConfigManagerFactory::ChooseStorage() const {
    if (ConfigSetFolders::IsComplete(_folders.Storage))
        return std::make_shared<ConfigPersistenceFileProvider>(_folders.Storage);
    return std::make_shared<ConfigFileProvider>(_resources);
}

} // namespace wardwell
