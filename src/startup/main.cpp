#include "startup/main.h"

#include "app/debug/logs_upload_service.h"
#include "app/diagnostics/exception_handlers_container.h"
#include "app/lifecycle/saved_game_store.h"
#include "app/services/analytics/event_analytics_service.h"
#include "app/services/config_sets/config_set_shelf.h"
#include "base/format.h"
#include "base/log.h"
#include "engine/templates/instantiator.h"
#include "platform/deferred_calls.h"
#include "platform/launch_options.h"
#include "platform/platform.h"
#include "platform/settings_store.h"
#include "platform/vendor/local_reporting.h"
#include "startup/game_entity_factory.h"
#include "startup/game_installer.h"
#include "startup/headless/model_installer.h"
#include "startup/installers/installers.h"

namespace wardwell {
namespace {

Container& WithPlatform(Container& container, Platform& platform, ISettingsStore& settings) {
    BindPlatform(container, platform);
    container.BindInstance<ISettingsStore>(settings);
    container.BindInstance<const LaunchOptions>(platform.Options());
    return container;
}

/// The start saves once. What a failed save is wrapped in is for developers; a full disk is for the player to mend.
std::exception_ptr ReasonForThePlayer(const std::exception_ptr& failure) {
    const auto cause = InnermostError(failure);
    return ErrorIs<IoError>(cause) && !ErrorIs<UnloadableSaveError>(failure) ? cause : failure;
}

} // namespace

Main::Main(Platform& platform, ConfigSetShelf& shelf)
    : _settings(platform.Settings()),
      _journal(platform.Journal()),
      _engine(WithPlatform(_container, platform, _settings)),
      _entryContext(_container) {
    InstallModules(shelf);
}

void Main::InstallModules(ConfigSetShelf& shelf) {
    _container.BindInstance<ConfigSetShelf>(shelf);
    DiagnosticsServiceInstaller::InstallTo(_container);
    DiagnosticsServiceExtensionsInstaller::InstallTo(_container);
    auto& exceptionHandler = _container.Resolve<PreloaderExceptionHandlersContainer>();
    try {
        MainInstaller::InstallTo(_container);
        GameInstaller::InstallTo(_container, [this] { ClientInstaller::AddScriptContexts(_container); });
        ModelInstaller::InstallTo(_container);
        WorldInstaller::InstallTo(_container);
        ClientInstaller::InstallTo(_container);
    } catch (...) {
        exceptionHandler.Handle(std::current_exception());
    }
}

void Main::Start(const std::optional<std::string>& unloadableSave) {
    // The start may yet fail, and then begins again on other tables: until it has succeeded, nothing is written.
    _settings.Hold();
    _journal.Hold();
    if (unloadableSave) SetSaveAside(*unloadableSave);
    // A developer's run captures its log, from the moment that the service exists.
    if (_container.IsBound<ILogsUploadService>()) _container.Resolve<ILogsUploadService>();
    _container.Resolve<Instantiator>().Instantiate("Scenes/Start");
    _entryContext.StartBTs();
    _entryContext.StartGameContext();
    if (const auto& failure = _entryContext.Failure()) std::rethrow_exception(failure);
    _settings.Release();
    _journal.Release();
    if (_notice) Log::Error(*_notice);
    auto& eventAnalytics = _container.Resolve<EventAnalyticsService>();
    eventAnalytics.InitEventAnalytics([&eventAnalytics] { eventAnalytics.SendReturnFirstDayEvent(); });
}

void Main::SetSaveAside(const std::string& reason) {
    auto& store = _container.Resolve<SavedGameStore>();
    const auto key = store.SetAside();
    _notice = Format("{0}\nIt is kept as it was, under {1} in {2}, and a new game has begun.",
                     reason.substr(0, reason.find('\n')), key, store.Location());
}

std::optional<std::string> StartGame(Platform& platform, std::unique_ptr<Main>& game,
                                     const std::function<void()>& prepare) {
    ConfigSetShelf shelf(platform.Data());
    std::optional<std::string> unloadableSave;
    std::exception_ptr withTheSave;
    for (;;) {
        try {
            game.reset();
            game = std::make_unique<Main>(platform, shelf);
            if (prepare) prepare();
            game->Start(unloadableSave);
            shelf.Started();
            return game->Notice();
        } catch (...) {
            const auto failure = std::current_exception();
            game.reset();
            // The services that these calls would answer are gone.
            platform.Deferred().Clear();
            if (shelf.Failed(ErrorMessage(failure))) continue;
            // No tables at hand can load the saved game: rather than stop every start, begin anew and keep it.
            if (!unloadableSave && ErrorIs<UnloadableSaveError>(failure) &&
                platform.Settings().Has(SavedGameStore::GameKey)) {
                unloadableSave = ErrorMessage(failure);
                withTheSave = failure;
                shelf.StartRoundAgain();
                continue;
            }
            // When not even a new game starts, the saved one is not to blame, and stays where it is.
            std::rethrow_exception(ReasonForThePlayer(withTheSave ? withTheSave : failure));
        }
    }
}

} // namespace wardwell
