#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/lifecycle/held_settings_store.h"
#include "base/container.h"
#include "engine/runtime/engine.h"
#include "startup/entry_context.h"

namespace wardwell {

class ConfigSetShelf;
class Platform;
class ReportJournal;

/// The composition root: the whole game, on a platform that outlives it.
class Main {
public:
    /// Binds everything and builds next to nothing, so a test can still replace a service. The shelf chooses the
    /// tables.
    Main(Platform& platform, ConfigSetShelf& shelf);

    /// Loads the game and starts its services; when it fails, nothing has been written. With `unloadableSave`, why no
    /// tables could load the saved game, that game is kept aside and a new one begins.
    void Start(const std::optional<std::string>& unloadableSave = std::nullopt);

    Engine& GetEngine() { return _engine; }
    Container& Services() { return _container; }
    /// What the player is to be told about the start, if anything.
    const std::optional<std::string>& Notice() const { return _notice; }

private:
    void InstallModules(ConfigSetShelf& shelf);
    void SetSaveAside(const std::string& reason);

    HeldSettingsStore _settings;
    ReportJournal& _journal;
    Container _container;
    Engine _engine;
    EntryContext _entryContext;
    std::optional<std::string> _notice;
};

/// Builds the game into `game` and starts it; `prepare` runs when everything is bound and nothing has started. A start
/// that fails begins again on the next tables at hand, down to those that ship with the game; when none of them can
/// load the saved game, it is kept aside and a new game begins. Answers what the player is to be told.
std::optional<std::string> StartGame(Platform& platform, std::unique_ptr<Main>& game,
                                     const std::function<void()>& prepare = {});

} // namespace wardwell
