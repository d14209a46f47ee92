#pragma once

#include <functional>
#include <memory>

#include "app/lifecycle/held_settings_store.h"
#include "base/container.h"
#include "base/error.h"
#include "engine/runtime/engine.h"
#include "startup/entry_context.h"

namespace wardwell {

class Platform;

/// A start that failed on a downloaded content set, which it then removed.
using ContentSetRemovedError = ErrorKind<"ContentSetRemovedError">;

/// The composition root: the whole game, on a platform that outlives it.
class Main {
public:
    /// Binds everything and builds next to nothing, so a test can still replace a service.
    explicit Main(Platform& platform);

    /// Loads the game and starts its services. When the game cannot run, it fails with words for the player; when it
    /// cannot run on a downloaded content set, it removes that set, fails with a `ContentSetRemovedError` and has
    /// written nothing.
    void Start();

    Engine& GetEngine() { return _engine; }
    Container& Services() { return _container; }

private:
    void InstallModules();

    HeldSettingsStore _settings;
    Container _container;
    Engine _engine;
    EntryContext _entryContext;
};

/// Builds the game into `game` and starts it; `prepare` runs when everything is bound and nothing has started. A game
/// that cannot start on a downloaded content set is built and started once more, on the tables that ship with it.
void StartGame(Platform& platform, std::unique_ptr<Main>& game, const std::function<void()>& prepare = {});

} // namespace wardwell
