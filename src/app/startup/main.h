#pragma once

#include "app/startup/entry_context.h"
#include "base/container.h"
#include "engine/runtime/engine.h"

namespace wardwell {

class Platform;

/// The composition root: the whole game, on a platform that outlives it.
class Main {
public:
    /// Binds everything and builds next to nothing, so a test can still replace a service.
    explicit Main(Platform& platform);

    /// Loads the game and starts its services. When the game cannot run, it fails with words for the player.
    void Start();

    Engine& GetEngine() { return _engine; }
    Container& Services() { return _container; }

private:
    void InstallModules();

    Container _container;
    Engine _engine;
    EntryContext _entryContext;
};

} // namespace wardwell
