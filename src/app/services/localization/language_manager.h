#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/event.h"

namespace wardwell {

class IConfigManager;
class IHostDevice;
class IResources;
class ISettingsStore;
struct LocalizationLanguageConfig;

/// Knows the current language and tells when the player changes it.
class ILanguageManager {
public:
    /// Receives the name of the new language's file.
    using LanguageChangedHandler = std::function<void(const std::string&)>;

    virtual ~ILanguageManager() = default;
    virtual const LocalizationLanguageConfig& LanguageConfig() const = 0;
    /// Ignores the current language, and any that is not one of `SupportedLanguages`.
    virtual void SetLanguageConfig(const LocalizationLanguageConfig& language) = 0;
    virtual const std::vector<const LocalizationLanguageConfig*>& SupportedLanguages() const = 0;
    /// The handler is removed when the subscription ends.
    virtual Subscription AddLanguageChangedHandler(LanguageChangedHandler handler) = 0;
};

/// Starts with the stored choice, else the device's language, else English. It only offers the built-in languages,
/// because language files are never downloaded.
class LanguageManager final : public ILanguageManager {
public:
    static constexpr const char* AppLanguageKey = "AppLanguage";
    static constexpr const char* FallbackLanguage = "en";
    static constexpr const char* OSName = "android";

    LanguageManager(const IResources& resources, ISettingsStore& settings, const IHostDevice& device);
    ~LanguageManager() override;

    const LocalizationLanguageConfig& LanguageConfig() const override;
    void SetLanguageConfig(const LocalizationLanguageConfig& language) override;
    const std::vector<const LocalizationLanguageConfig*>& SupportedLanguages() const override {
        return _supportedLanguages;
    }
    Subscription AddLanguageChangedHandler(LanguageChangedHandler handler) override {
        return _onLanguageChanged.Subscribe(std::move(handler));
    }

private:
    std::string KeyOfDeviceLanguage() const;

    ISettingsStore& _settings;
    const IHostDevice& _device;
    std::unique_ptr<IConfigManager> _configManager;
    std::vector<const LocalizationLanguageConfig*> _supportedLanguages;
    mutable const LocalizationLanguageConfig* _languageConfig = nullptr;
    Event<const std::string&> _onLanguageChanged;
};

} // namespace wardwell
