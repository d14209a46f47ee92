/*
 * Builds an ordered list of start steps, runs them one after another, and disposes of services in
 * an order of its own. The constructor resolves each listed service and stores a closure with its
 * tag; Start later runs those closures. The load profiler is not a step: it is started before them
 * all and disposed of last.
 */
#include "app/startup/game_play_context.h"

#include "app/clock/clock_service.h"
#include "app/lifecycle/game_save_service.h"
#include "app/loading/dispatcher/dispatching_ui_service.h"
#include "app/loading/profiler/load_profiler_service.h"
#include "app/services/ads/ads_availability_service.h"
#include "app/services/ads/ads_service.h"
#include "app/services/notifications/local_notifications_service.h"
#include "base/container.h"
#include "config/constants/service_configs.h"
#include "config/i_config_manager.h"
#include "model/offers/offers_service.h"
#include "model/services/analytics_service.h"
#include "world/camera/camera_service.h"
#include "world/camera/input_service.h"
#include "world/views/building/building_service.h"
#include "world/views/rooms/room_service.h"
#include "world/views/units/unit_service.h"

namespace wardwell {

// The service is resolved in the capture, so it is looked up when the step is added, not when it
// runs. The closure keeps a reference, so the service must live until Start has finished.
template <class Service, class Run>
void GamePlayContext::Add(std::string tag, Run run) {
    _steps.push_back({std::move(tag), [run, &service = _container.Resolve<Service>()] { run(service); }});
}

template <class Service>
void GamePlayContext::Add(std::string tag) {
    Add<Service>(std::move(tag), [](Service& service) { service.Start(); });
}

// The order of these lines is both the order in which services are resolved and the order in which
// they start. Moving a line changes both.
GamePlayContext::GamePlayContext(Container& container) : _container(container) {
    Add<InputService>("input_service ");
    Add<CameraService>("camera_service ");
    Add<BuildingService>("building_service ");
    Add<RoomService>("room_service ");
    Add<ClockService>("clock_service ");
    Add<UnitService>("unit_service ");
    // PENDING "offline_service "
    Add<IAnalyticsService>("analytics_service", [&container](IAnalyticsService& analytics) {
        // The configuration is resolved only when this step runs, unlike the analytics service
        // itself.
        analytics.Start(container.Resolve<IConfigManager>().Credential().AnalyticsAppKey);
    });
    Add<AdsService>("ads_service");
    Add<AdsAvailabilityService>("ads_availability_service");
    // PENDING "constructions_service"
    // PENDING "cabinet_service"
    Add<GameSaveService>("game_save_service");
    // PENDING "quest_complete_service"
    // PENDING "ui_service"
    // PENDING "ui_hud_factory"
    // PENDING "ui_windows_manager"
    // PENDING "ui_indicators_canvas"
    // PENDING "set_indicators_canvas"
    // PENDING "dialog_service"
    Add<OffersService>("offers_service");
    // PENDING "rate_us_service"
    Add<DispatchingUiService>("dispatching_ui_service");
    Add<NodeDispatchingServiceMain>("node_dispatching_service");
    Add<NodeDispatchingServiceBackground>("node_dispatching_background_service");
    Add<LocalNotificationsService>("local_notifications_service");
}

void GamePlayContext::Start() {
    auto& loadProfiler = _container.Resolve<LoadProfilerService>();
    loadProfiler.Start();
    for (const auto& [tag, run] : _steps) {
        // The tag goes out before its step runs, so if a step throws, the last tag sent names it.
        // The exception leaves the loop and the later steps do not run.
        loadProfiler.SendTechnicalAnalytic(tag);
        run();
    }
}

void GamePlayContext::Dispose() {
    // The comma fold disposes from left to right in the order of the type list below. The types
    // cannot be deduced from arguments, so operator() has to be called by name. This list is
    // separate from the start steps, so a new step does not join it by itself.
    const auto dispose = [this]<class... Services>() { (_container.Resolve<Services>().Dispose(), ...); };
    // PENDING the other services and the HUD
    dispose.
    operator()<InputService, BuildingService, RoomService, CameraService, ClockService, UnitService, GameSaveService,
               AdsService, NodeDispatchingServiceMain, LocalNotificationsService, LoadProfilerService>();
}

} // namespace wardwell
