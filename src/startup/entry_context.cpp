/*
 * Takes a wired container to a running game: background work is started first, then the game is
 * loaded, caught up and its services started. The two halves treat failure differently. A failed
 * check routine is only logged and the start goes on, while an exception caught in
 * StartGameContext skips its remaining steps and is kept for Failure.
 */
#include "startup/entry_context.h"

#include "app/lifecycle/saved_game_store.h"
#include "app/loading/content_update/server_handshake_node.h"
#include "app/loading/dispatcher/dispatching_buffers.h"
#include "app/loading/profiler/load_profiler_service.h"
#include "app/services/player_data/http_external_check_routine.h"
#include "base/container.h"
#include "base/log.h"
#include "commands/actions/offline/offline_actions.h"
#include "config/i_config_manager.h"
#include "engine/scene/scene.h"
#include "model/game/game_entity.h"
#include "startup/game_play_context.h"
#include "world/services/bonus_coupons_grabber.h"

namespace wardwell {

EntryContext::EntryContext(Container& container) : _container(container) {}

// Defined here because the header only declares GamePlayContext, and the unique_ptr needs the full
// type to delete it.
EntryContext::~EntryContext() = default;

void EntryContext::SwitchToGamePlay() {
    StartBTs();
    StartGameContext();
}

void EntryContext::StartBTs() {
    _container.Resolve<IConfigManager>();
    _container.Resolve<DispatchingServiceBufferBackground>().StartLoading({std::make_shared<ServerHandshakeData>()});
    try {
        _container.Resolve<HttpExternalCheckRoutine>().StartRoutine();
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
}

void EntryContext::StartGameContext() {
    try {
        CatchUpStep();
        _gamePlay = std::make_unique<GamePlayContext>(_container);
        _gamePlay->Start();
        _container.Resolve<Scene>().Guard([this] { StartActions(); });
    } catch (...) {
        // The original exception is kept for the caller, while the log gets a new error that wraps
        // it.
        _failure = std::current_exception();
        Log::Exception(std::make_exception_ptr(Error("EntryContext.SwitchToGamePlay() exception", _failure)));
    }
}

// Resolving the game can load it through the binding of GameInstaller, so an unloadable save can
// surface here, even with no ticks to catch up. Zero ticks run no command.
void EntryContext::CatchUpStep() {
    auto& game = _container.Resolve<GameEntity>();
    if (const auto offlineTicks = _container.Resolve<SavedGameStore>().OfflineTicks())
        game.ProcessCommand(_container.Resolve<CatchUpOfflineTicksCommand>(), {offlineTicks});
}

void EntryContext::StartActions() {
    _container.Resolve<BonusCouponsGrabber>().TryUseNewCoupons();
    _container.Resolve<LoadProfilerService>().IncrementRefCount("end_iap_load");
}

} // namespace wardwell
