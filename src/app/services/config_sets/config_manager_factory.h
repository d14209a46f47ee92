#pragma once

#include <memory>
#include <string>

#include "app/services/config_sets/config_storages.h"
#include "base/event.h"

namespace wardwell {

class ConfigSetCheck;
class IConfigManagerExtended;
class ILanguageManager;

/// Builds the game's one config manager, over a downloaded set when there is one.
class ConfigManagerFactory {
public:
    ConfigManagerFactory(ILanguageManager& languageManager, const IResources& resources, const DataFolder& data,
                         const ConfigSetCheck& check)
        : _languageManager(languageManager), _resources(resources), _folders(data), _check(check) {}

    std::shared_ptr<IConfigManagerExtended> Create();

    /// Whether the manager reads a downloaded set.
    bool UsesDownloadedSet() const { return _usesDownloadedSet; }
    /// Removes the downloaded set, so that the next start reads the tables that ship with the game.
    void SetAsideDownloadedSet(const std::string& reason) const;

private:
    void InstallStagedSet() const;
    std::shared_ptr<const IConfigStorage> ChooseStorage();

    ILanguageManager& _languageManager;
    const IResources& _resources;
    ConfigSetFolders _folders;
    const ConfigSetCheck& _check;
    bool _usesDownloadedSet = false;
    Subscription _languageChanged;
};

} // namespace wardwell
