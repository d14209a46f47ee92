/*
 * Assembles the config manager over the downloaded set that the shelf chooses, or else over the
 * app's own tables, and ties its localization dictionary to the current language.
 */
#include "app/services/config_sets/config_manager_factory.h"

#include "app/services/config_sets/config_set_shelf.h"
#include "app/services/localization/language_manager.h"
#include "config/assets/localization_configs.h"
#include "config/config_manager.h"

namespace wardwell {

std::shared_ptr<IConfigManagerExtended> ConfigManagerFactory::Create() {
    std::shared_ptr<const IConfigStorage> storage = std::make_shared<ConfigFileProvider>(_resources);
    if (const auto set = _shelf.Choose(_check)) storage = std::make_shared<ConfigPersistenceFileProvider>(*set);
    const auto manager = std::make_shared<ConfigManager>(
        std::move(storage), std::make_shared<ConfigFileProvider>(_resources, ConfigManager::ConfigsPath));
    IConfig::ConfigManagerInstance = manager.get();
    manager->InitializeLocalizationDictionary(_languageManager.LanguageConfig().LocalizationFolder);
    // The handler captures its own shared_ptr, so the manager lives at least as long as the
    // handler, even if the caller drops the returned one.
    _languageChanged = _languageManager.AddLanguageChangedHandler(
        [manager](const std::string& folder) { manager->InitializeLocalizationDictionary(folder); });
    return manager;
}

} // namespace wardwell
