/*
 * Reads the built-in language table through a config manager of its own and offers the rows meant
 * for this platform. The current language is resolved on first request and cached. Languages
 * travel as pointers to rows of that table, so they are valid only as long as this object.
 */
#include "app/services/localization/language_manager.h"

#include <algorithm>

#include "app/services/config_sets/config_storages.h"
#include "config/assets/localization_configs.h"
#include "config/config_manager.h"
#include "platform/device.h"
#include "platform/settings_store.h"

namespace wardwell {

LanguageManager::LanguageManager(const IResources& resources, ISettingsStore& settings, const IHostDevice& device)
    : _settings(settings),
      _device(device),
      _configManager(std::make_unique<ConfigManager>(std::make_shared<ConfigFileProvider>(resources), nullptr)) {
    for (const auto& language : _configManager->LocalizationLanguageTable().Values())
        if (std::ranges::count(language.AllowedPlatforms, OSName) > 0) _supportedLanguages.push_back(&language);
}

// Defined here because the header only declares IConfigManager, and the unique_ptr needs the
// complete type to delete it.
LanguageManager::~LanguageManager() = default;

const LocalizationLanguageConfig& LanguageManager::LanguageConfig() const {
    if (_languageConfig) return *_languageConfig;
    const auto stored = _settings.Get(AppLanguageKey).value_or("");
    const auto& table = _configManager->LocalizationLanguageTable();
    // A stored key that is no longer in the table leads to the fallback, not to the device's
    // language.
    const auto* chosen = table.Find(stored.empty() ? KeyOfDeviceLanguage() : stored);
    _languageConfig = chosen ? chosen : &table.At(FallbackLanguage);
    return *_languageConfig;
}

void LanguageManager::SetLanguageConfig(const LocalizationLanguageConfig& language) {
    // Languages are compared by address, so a copy of a row is ignored even if its key matches.
    if (&language == &LanguageConfig() || std::ranges::count(_supportedLanguages, &language) == 0) return;
    _languageConfig = &language;
    // The choice is cached and stored before the handlers run, so a handler that asks for the
    // language gets the new one.
    _settings.Set(AppLanguageKey, language.Key);
    _settings.Flush();
    _onLanguageChanged.Invoke(language.LocalizationFolder);
}

std::string LanguageManager::KeyOfDeviceLanguage() const {
    for (const auto* language : _supportedLanguages)
        if (std::ranges::count(language->DeviceLocals, _device.Info().Language) > 0) return language->Key;
    return "";
}

} // namespace wardwell
