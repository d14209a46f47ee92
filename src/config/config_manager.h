#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "base/json_fwd.h"
#include "config/i_config_manager.h"
#include "config/i_config_storage.h"

namespace wardwell {

/// Reads each config file on first use and keeps it, and holds the texts of the current language.
class ConfigManager final : public IConfigManagerExtended {
public:
    /// The resource folder of the language files.
    static constexpr std::string_view ConfigsPath = "Data/Configs/localization/";

    /// `languages` may be null for a manager that never localizes. With `allowedTables`, only those files may be read.
    ConfigManager(std::shared_ptr<const IConfigStorage> configs, std::shared_ptr<const IConfigStorage> languages,
                  std::optional<std::set<std::string>> allowedTables = std::nullopt);
    /// Stops being the shared instance, if it is that.
    ~ConfigManager() override;

    /// Switches to the language file of this name. "xx" is the developer language, in which every letter is an X.
    void InitializeLocalizationDictionary(const std::string& localizationFileName);
    std::string Localize(std::string_view key) const override;

#define WARDWELL_TABLE(Name) const ConfigTable<Name##Config>& Name##Table() const override;
#define WARDWELL_SINGLE(Name) const Name##Config& Name() const override;
    WARDWELL_CONFIG_TABLES(WARDWELL_TABLE)
    WARDWELL_CONFIG_SINGLES(WARDWELL_SINGLE)
#undef WARDWELL_TABLE
#undef WARDWELL_SINGLE

    const ConfigTable<const IRoomConfig*>& RoomTable() const override;
    const std::vector<const QuestConfig*>& QuestList() const override;
    void ReadEveryFile() const override;

    /// The JSON object of a config file, read afresh.
    Json ReadDocument(std::string_view name) const;

private:
    struct Caches;

    template <class Content>
    const Content& Load(std::optional<Content>& cache, std::string_view name) const;
    void CheckRestrictions(const std::string& name) const;

    std::shared_ptr<const IConfigStorage> _configStorage;
    std::shared_ptr<const IConfigStorage> _languageStorage;
    std::optional<std::set<std::string>> _allowedTables;
    std::unique_ptr<Caches> _caches;
    std::optional<OrderedMap<std::string, std::string>> _localizationDictionary;
    bool _isDeveloperLocalization = false;
};

} // namespace wardwell
