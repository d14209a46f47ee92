#pragma once

#include <string>
#include <string_view>

namespace wardwell {

class IConfigManager;

/// Gives the texts of the current language.
class ILocalizationResolver {
public:
    /// The text of a key that has none.
    static constexpr std::string_view NoLocalization = "no_localization";

    virtual ~ILocalizationResolver() = default;
    virtual std::string GetText(std::string_view key) const = 0;
};

/// Looks texts up through the localization table.
class LocalizationManager final : public ILocalizationResolver {
public:
    explicit LocalizationManager(const IConfigManager& configManager) : _configManager(configManager) {}

    std::string GetText(std::string_view key) const override;

private:
    const IConfigManager& _configManager;
};

} // namespace wardwell
