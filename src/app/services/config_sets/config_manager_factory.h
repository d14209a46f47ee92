#pragma once

#include <memory>
#include <string>

#include "app/services/config_sets/config_storages.h"
#include "base/event.h"

namespace wardwell {

class ConfigSetCheck;
class ConfigSetShelf;
class IConfigManagerExtended;
class ILanguageManager;

/// Builds the game's one config manager, over the downloaded set that the shelf chooses, if any.
class ConfigManagerFactory {
public:
    ConfigManagerFactory(ILanguageManager& languageManager, const IResources& resources, ConfigSetShelf& shelf,
                         const ConfigSetCheck& check)
        : _languageManager(languageManager), _resources(resources), _shelf(shelf), _check(check) {}

    std::shared_ptr<IConfigManagerExtended> Create();

private:
    ILanguageManager& _languageManager;
    const IResources& _resources;
    ConfigSetShelf& _shelf;
    const ConfigSetCheck& _check;
    Subscription _languageChanged;
};

} // namespace wardwell
