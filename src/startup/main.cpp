#include "startup/main.h"

#include "app/debug/logs_upload_service.h"
#include "app/diagnostics/exception_handlers_container.h"
#include "app/services/analytics/event_analytics_service.h"
#include "app/services/config_sets/config_manager_factory.h"
#include "config/i_config_manager.h"
#include "engine/templates/instantiator.h"
#include "platform/deferred_calls.h"
#include "platform/launch_options.h"
#include "platform/platform.h"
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

Main::Main(Platform& platform)
    : _settings(platform.Settings()),
      _engine(WithPlatform(_container, platform, _settings)),
      _entryContext(_container) {
    InstallModules();
}

void Main::InstallModules() {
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

void Main::Start() {
    // A developer's run captures its log, from the moment that the service exists.
    if (_container.IsBound<ILogsUploadService>()) _container.Resolve<ILogsUploadService>();
    _container.Resolve<Instantiator>().Instantiate("Scenes/Start");
    _container.Resolve<IConfigManager>();
    const auto& contentSets = _container.Resolve<ConfigManagerFactory>();
    // A downloaded set may yet stop the start, which then must leave nothing behind: the game starts again without it.
    if (contentSets.UsesDownloadedSet()) _settings.Hold();
    _entryContext.StartBTs();
    _entryContext.StartGameContext();
    if (const auto& failure = _entryContext.Failure()) {
        if (!contentSets.UsesDownloadedSet()) std::rethrow_exception(ReasonForThePlayer(failure));
        contentSets.SetAsideDownloadedSet(ErrorMessage(failure));
        throw ContentSetRemovedError("The downloaded content was removed", failure);
    }
    _settings.Release();
    auto& eventAnalytics = _container.Resolve<EventAnalyticsService>();
    eventAnalytics.InitEventAnalytics([&eventAnalytics] { eventAnalytics.SendReturnFirstDayEvent(); });
}

void StartGame(Platform& platform, std::unique_ptr<Main>& game, const std::function<void()>& prepare) {
    const auto start = [&] {
        game.reset();
        game = std::make_unique<Main>(platform);
        if (prepare) prepare();
        game->Start();
    };
    try {
        start();
        return;
    } catch (const ContentSetRemovedError&) {
        game.reset();
        // The services that these calls would answer are gone.
        platform.Deferred().Clear();
    }
    start();
}

} // namespace wardwell
