/*
 * Encodes the game to JSON and hands it to the store. A periodic hook, the lifecycle subscription
 * and direct callers all go through Save, which restarts the timer and turns exceptions into a
 * report. The subscription works from construction on, the periodic saving only after Start, and
 * Dispose ends both.
 */
#include "app/lifecycle/game_save_service.h"

#include "app/lifecycle/application_lifecycle_service.h"
#include "app/lifecycle/saved_game_store.h"
#include "app/loading/profiler/load_profiler_service.h"
#include "base/json.h"
#include "config/constants/constant_config.h"
#include "config/i_config_manager.h"
#include "model/game/game_entity.h"
#include "model/player/parameter_container.h"
#include "model/save/json_encoder.h"
#include "model/services/analytics_service.h"
#include "platform/device.h"

namespace wardwell {

GameSaveService::GameSaveService(UpdateFrameService::IFactory& hookFactory, GameEntity& game,
                                 ApplicationLifecycleService& lifecycle, const IConfigManager& configManager,
                                 ParameterContainer& parameters, IAnalyticsService& analytics,
                                 GameSaveExceptionsHandlerContainer& handlersContainer,
                                 LoadProfilerService& loadProfiler, SavedGameStore& store, const IHostDevice& device,
                                 const ITimeSource& time)
    : _hookFactory(hookFactory),
      _game(game),
      _configManager(configManager),
      _parameters(parameters),
      _analytics(analytics),
      _handlersContainer(handlersContainer),
      _loadProfiler(loadProfiler),
      _store(store),
      _device(device),
      _sinceSave(time) {
    _lifecycleChanged = lifecycle.Changed.Subscribe([this, &lifecycle] {
        // Changed is also raised at the start of the app, when it is in the foreground, and that
        // saves nothing.
        if (!lifecycle.IsForeground() && !lifecycle.IsQuiting()) Save();
    });
}

void GameSaveService::Start() {
    constexpr std::int64_t PeriodMilliseconds = 60'000;
    _loadProfiler.SendTechnicalAnalytic(
        Format("has_write_permission_{0}", _device.CanWriteStorage() ? "true" : "false"));
    _hook = _hookFactory.Create(
        [this] {
            if (_sinceSave.ElapsedMilliseconds() > PeriodMilliseconds) Save();
        },
        "GameSaveService");
    // The first periodic save falls due a minute after this point, not after construction.
    _sinceSave.Restart();
}

void GameSaveService::Dispose() {
    _hook.reset();
    _lifecycleChanged.Reset();
}

void GameSaveService::Save() {
    // Restarted before the attempt and by every kind of save, so a failing save is tried again a
    // minute later and not on each update.
    _sinceSave.Restart();
    try {
        Write();
    } catch (...) {
        ReportFailure(std::current_exception());
    }
}

void GameSaveService::Write() {
    const bool blocked = _parameters.GetParameterValue(_configManager.Constant().BlockSaveStateParameterIdRef()) > 0;
    // Sent for a blocked save too, so the event counts attempts and not written games.
    _analytics.SendEvent("save_progress", {{"blocked", blocked}});
    if (blocked) return;

    // The whole document is built before the store is touched, so an exception while encoding
    // leaves the earlier save as it was.
    JsonEncoder encoder;
    _game.Encode(encoder);
    _store.Write(WriteJson(encoder.Root()));
}

void GameSaveService::ReportFailure(const std::exception_ptr& error) {
    // The event goes out before the handlers run, so it is sent even if a handler throws.
    _analytics.SendEvent("on_save_exception", {{"exception", ErrorMessage(error) + " on " + DescribeError(error)},
                                               {"permissions", Format("{0}", _device.CanWriteStorage())}});
    _handlersContainer.PassContext(std::make_shared<GameSaveContext>());
    _handlersContainer.Handle(error);
}

} // namespace wardwell
