/*
 * Binds the platform and the modules into one container, then starts the game from it.
 * Construction only installs; Start instantiates the first scene, runs the entry context and turns
 * its recorded failure into an exception. Event analytics is set up last, so a failed start never
 * reaches it.
 */
#include "app/startup/main.h"

#include "app/debug/logs_upload_service.h"
#include "app/diagnostics/exception_handlers_container.h"
#include "app/services/analytics/event_analytics_service.h"
#include "app/startup/game_entity_factory.h"
#include "app/startup/game_installer.h"
#include "app/startup/headless/model_installer.h"
#include "app/startup/installers/installers.h"
#include "engine/templates/instantiator.h"
#include "platform/launch_options.h"
#include "platform/platform.h"

namespace wardwell {
namespace {

// Returning the container lets the platform be bound inside the initializer of _engine, before the
// engine is built from it.
Container& WithPlatform(Container& container, Platform& platform) {
    BindPlatform(container, platform);
    container.BindInstance<const LaunchOptions>(platform.Options());
    return container;
}

/// The start saves once. What a failed save is wrapped in is for developers; a full disk is for the player to mend.
std::exception_ptr ReasonForThePlayer(const std::exception_ptr& failure) {
    const auto cause = InnermostError(failure);
    // A failed save whose innermost cause is an IoError yields that IoError. An
    // UnloadableSaveError is kept whole even when an IoError lies beneath it, and other failures
    // pass unchanged.
    return ErrorIs<IoError>(cause) && !ErrorIs<UnloadableSaveError>(failure) ? cause : failure;
}

} // namespace

Main::Main(Platform& platform) : _engine(WithPlatform(_container, platform)), _entryContext(_container) {
    InstallModules();
}

void Main::InstallModules() {
    DiagnosticsServiceInstaller::InstallTo(_container);
    DiagnosticsServiceExtensionsInstaller::InstallTo(_container);
    // The handler is resolved before the try block, so the diagnostics modules must be installed
    // first. An error in their own installation is not caught here.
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
    _entryContext.StartBTs();
    _entryContext.StartGameContext();
    // The entry context keeps its failure instead of throwing it, so it has to be asked before
    // going on.
    if (_entryContext.Failure()) std::rethrow_exception(ReasonForThePlayer(_entryContext.Failure()));
    auto& eventAnalytics = _container.Resolve<EventAnalyticsService>();
    eventAnalytics.InitEventAnalytics([&eventAnalytics] { eventAnalytics.SendReturnFirstDayEvent(); });
}

} // namespace wardwell
