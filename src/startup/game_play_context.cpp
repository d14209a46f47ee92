/*
 * Builds the services of a running game in the constructor, starts them in Start and disposes a
 * list of them in Dispose. Each Add call resolves its service from the container at once and
 * stores a tagged step, but starts nothing. Start runs the steps in the order they were added, so
 * the order of the Add calls is the start order. The HUD and the indicators canvas are made by
 * steps and kept in handles for later steps.
 */
#include "startup/game_play_context.h"

#include "app/clock/clock_service.h"
#include "app/lifecycle/game_save_service.h"
#include "app/loading/dispatcher/dispatching_ui_service.h"
#include "app/loading/profiler/load_profiler_service.h"
#include "app/services/ads/ads_availability_service.h"
#include "app/services/ads/ads_service.h"
#include "app/services/notifications/local_notifications_service.h"
#include "app/services/offline/offline_income_service.h"
#include "app/util/scene_object_instantiator.h"
#include "base/container.h"
#include "config/constants/service_configs.h"
#include "config/i_config_manager.h"
#include "model/offers/offers_service.h"
#include "model/services/analytics_service.h"
#include "ui/devtools/developer_tools.h"
#include "ui/framework/hud/hud.h"
#include "ui/framework/window_preparation.h"
#include "ui/framework/windows_manager.h"
#include "world/camera/camera_service.h"
#include "world/camera/input_service.h"
#include "world/services/cabinet_time_boost_service.h"
#include "world/services/constructions_availability_service.h"
#include "world/services/dialog_service.h"
#include "world/services/quest_complete_service.h"
#include "world/services/rate_us_service.h"
#include "world/services/ui_service.h"
#include "world/views/building/building_service.h"
#include "world/views/rooms/room_service.h"
#include "world/views/units/unit_service.h"

namespace wardwell {

// The init-capture resolves the service while the step is being added, not when it runs, and keeps
// a reference, so the container must outlive the steps. The stored copy of `run` is const, so it
// must be callable as const.
template <class Service, class Run>
void GamePlayContext::Add(std::string tag, Run run) {
    _steps.push_back({std::move(tag), [run, &service = _container.Resolve<Service>()] { run(service); }});
}

template <class Service>
void GamePlayContext::Add(std::string tag) {
    Add<Service>(std::move(tag), [](Service& service) { service.Start(); });
}

GamePlayContext::GamePlayContext(Container& container) : _container(container) {
    Add<InputService>("input_service ");
    Add<CameraService>("camera_service ");
    Add<BuildingService>("building_service ");
    Add<RoomService>("room_service ");
    Add<ClockService>("clock_service ");
    Add<UnitService>("unit_service ");
    Add<OfflineIncomeService>("offline_service ");
    Add<IAnalyticsService>("analytics_service", [&container](IAnalyticsService& analytics) {
        // The config manager is resolved when the step runs, so the key is read at start time and
        // not while the context is built.
        analytics.Start(container.Resolve<IConfigManager>().Credential().AnalyticsAppKey);
    });
    Add<AdsService>("ads_service");
    Add<AdsAvailabilityService>("ads_availability_service");
    Add<ConstructionsAvailabilityService>("constructions_service");
    Add<CabinetTimeBoostService>("cabinet_service");
    Add<GameSaveService>("game_save_service");
    Add<QuestCompleteService>("quest_complete_service");
    Add<UIService>("ui_service");
    // Fills `_hud` only when Start gets here, so it must stay ahead of the next step, which
    // dereferences the handle. The lambda holds `this`, so the context must stay at the address
    // where it was built.
    Add<SceneObjectFactory<UIHud>>("ui_hud_factory", [this](const auto& factory) { _hud = factory.Create(); });
    Add<UIWindowsManager>("ui_windows_manager", [this](UIWindowsManager& windows) { windows.SetHud(*_hud); });
    Add<SceneObjectFactory<UIIndicatorsCanvas>>("ui_indicators_canvas",
                                                [this](const auto& factory) { _indicatorsCanvas = factory.Create(); });
    Add<UIWindowsManager>("set_indicators_canvas",
                          [this](UIWindowsManager& windows) { windows.SetIndicatorsCanvas(*_indicatorsCanvas); });
    Add<DialogService>("dialog_service");
    Add<OffersService>("offers_service");
    Add<RateUsService>("rate_us_service");
    Add<DispatchingUiService>("dispatching_ui_service");
    Add<NodeDispatchingServiceMain>("node_dispatching_service");
    Add<NodeDispatchingServiceBackground>("node_dispatching_background_service");
    Add<LocalNotificationsService>("local_notifications_service");
}

void GamePlayContext::Start() {
    auto& loadProfiler = _container.Resolve<LoadProfilerService>();
    loadProfiler.Start();
    for (const auto& [tag, run] : _steps) {
        // The tag goes out before the step runs, so if a step throws, the last tag sent names it.
        loadProfiler.SendTechnicalAnalytic(tag);
        run();
    }
    // Not a step of its own: the steps are the start's figures, and this is work for the frames after it.
    _container.Resolve<WindowPreparation>().Start();
    // BindDeveloperTools binds these tools only when the launch options have Dev set, so other
    // launches leave the button alone. `_hud` is set by now because the steps have run.
    if (_container.IsBound<DeveloperTools>())
        _hud->EnableCheatsButton([&tools = _container.Resolve<DeveloperTools>()] { tools.ShowWindowCheats(); });
}

void GamePlayContext::Dispose() {
    // The services are template arguments that cannot be deduced, hence the explicit operator()
    // call below. The comma fold disposes them from left to right, InputService first and
    // UIService last.
    const auto dispose = [this]<class... Services>() { (_container.Resolve<Services>().Dispose(), ...); };
    dispose.operator()<InputService, BuildingService, RoomService, CameraService, ClockService, UnitService,
                       GameSaveService, OfflineIncomeService, AdsService, CabinetTimeBoostService, QuestCompleteService,
                       NodeDispatchingServiceMain, LocalNotificationsService, LoadProfilerService, UIService>();
    // The handle is still empty if Start never reached the HUD step, and then there is nothing to
    // destroy.
    if (_hud) _hud->Object().Destroy();
}

} // namespace wardwell
