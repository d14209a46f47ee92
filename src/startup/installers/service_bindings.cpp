/*
 * Binds the loading dispatchers and the services that reach outside the game.
 * MainInstaller::InstallTo calls both functions, the pipeline first. Most lines only tie a class
 * to its interfaces, but the log upload is decided during installation from the launch options,
 * which Main binds before any installer runs.
 */
#include "startup/installers/service_bindings.h"

#include "app/debug/log_sender_service.h"
#include "app/debug/logs_upload_helper.h"
#include "app/lifecycle/cancellation_service.h"
#include "app/loading/content_update/content_update_services.h"
#include "app/loading/dispatcher/dispatcher_node_factory.h"
#include "app/loading/dispatcher/dispatching_ui_service.h"
#include "app/services/ads/ads_analytics.h"
#include "app/services/ads/ads_availability_service.h"
#include "app/services/ads/ads_service.h"
#include "app/services/analytics/event_analytics_service.h"
#include "app/services/deployment_settings.h"
#include "app/services/notifications/local_notifications_adapters.h"
#include "app/services/notifications/local_notifications_service.h"
#include "app/services/player_data/http_external_check_routine.h"
#include "app/services/player_data/player_data_provider.h"
#include "app/util/timers.h"
#include "platform/launch_options.h"
#include "startup/installers/service_object.h"

namespace wardwell {

void BindLoadingPipeline(Container& container) {
    // The main and background dispatchers get separate buffers and error handlers:
    // DispatchingUiErrorHandler goes with the main one, DispatchingErrorHandlerDummy with the
    // other.
    container.BindEach<DispatchingServiceBufferMain, NodeDispatchingServiceMain, DispatchingUiErrorHandler>();
    container
        .BindEach<DispatchingServiceBufferBackground, NodeDispatchingServiceBackground, DispatchingErrorHandlerDummy>();
    container.BindEach<DispatchingUiService, DispatcherNodeFactory, ContentUpdateServices>();
    // A request for IBtNodeFactory leads to this class; DispatcherNodeFactory above is bound under
    // its own type alone.
    container.Bind<HookDispatcherNodeFactory, IBtNodeFactory>();
    container.Bind<CancellationServiceFactory, ICancellationServiceFactory>();
    BindServiceObject<Timers, ITimers>(container, "TimersUtility");
}

void BindOutsideServices(Container& container) {
    container.BindEach<DeploymentSettings, HttpExternalCheckRoutine>();
    container.Bind<PlayerDataProvider, IPlayerDataProvider>();
    container.Bind<EventAnalyticsService, IEventAnalyticsService>();
    container.Bind<AdsService, IAdsService>();
    container.BindEach<AdsAnalytics, AdsAvailabilityService>();
    container.Bind<AndroidLocalNotificationsAdapter, ILocalNotificationsAdapter>();
    container.Bind<LocalNotificationsService>();
    // Outside a developer's run ILogsUploadService stays unbound. Main::Start relies on this: it
    // checks IsBound first and resolves the service only when it is there, so other users of the
    // interface must check as well.
    if (container.Resolve<LaunchOptions>().Dev) {
        container.Bind<LogsUploadHelper>();
        container.Bind<LogSenderService, ILogsUploadService>();
    }
}

} // namespace wardwell
