#pragma once

#include <memory>

#include "app/services/config_sets/config_storages.h"
#include "base/event.h"

namespace wardwell {

class IConfigManagerExtended;
class ILanguageManager;

/// Builds the game's one config manager, over a downloaded set when there is one.
class ConfigManagerFactory {
public:
    ConfigManagerFactory(ILanguageManager& languageManager, const IResources& resources, const DataFolder& data)
        : _languageManager(languageManager), _resources(resources), _folders(data) {}

    std::shared_ptr<IConfigManagerExtended> Create();

private:
    void InstallStagedSet() const;
    std::shared_ptr<const IConfigStorage> ChooseStorage() const;

    ILanguageManager& _languageManager;
    const IResources& _resources;
    ConfigSetFolders _folders;
    Subscription _languageChanged;
};

} // namespace wardwell
