/*
 * Declares the service that decides when the game is saved and what happens when that fails. It
 * works on references to the game, the store and the reporting services, which must all outlive
 * it. Start begins the periodic saving and Dispose ends the automatic saving.
 */
#pragma once

#include <memory>

#include "app/clock/update_frame_service.h"
#include "app/diagnostics/exception_handlers_container.h"
#include "base/event.h"
#include "model/services/game_saver.h"
#include "platform/time_source.h"

namespace wardwell {

class ApplicationLifecycleService;
class GameEntity;
class IAnalyticsService;
class IConfigManager;
class IHostDevice;
class LoadProfilerService;
class ParameterContainer;
class SavedGameStore;

/// What a failed save is reported with.
struct GameSaveContext final : Watchable {};

/// Saves the game once a minute, when the app goes to the background, and whenever it is asked to.
class GameSaveService final : public IGameSaver {
public:
    GameSaveService(UpdateFrameService::IFactory& hookFactory, GameEntity& game, ApplicationLifecycleService& lifecycle,
                    const IConfigManager& configManager, ParameterContainer& parameters, IAnalyticsService& analytics,
                    GameSaveExceptionsHandlerContainer& handlersContainer, LoadProfilerService& loadProfiler,
                    SavedGameStore& store, const IHostDevice& device, const ITimeSource& time);

    void Start();
    void Dispose();
    // Exceptions from encoding or storing go to the handlers and not to the caller, and a blocked
    // save returns quietly, so a return does not prove that anything was written.
    void Save() override;

private:
    void Write();
    void ReportFailure(const std::exception_ptr& error);

    UpdateFrameService::IFactory& _hookFactory;
    GameEntity& _game;
    const IConfigManager& _configManager;
    ParameterContainer& _parameters;
    IAnalyticsService& _analytics;
    IExceptionHandlersContainer& _handlersContainer;
    LoadProfilerService& _loadProfiler;
    SavedGameStore& _store;
    const IHostDevice& _device;
    Stopwatch _sinceSave;
    // The callbacks behind this and the subscription capture this. Declared last, both are
    // destroyed before the members that a save uses.
    std::unique_ptr<UpdateFrameService> _hook;
    Subscription _lifecycleChanged;
};

} // namespace wardwell
