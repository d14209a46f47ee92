/*
 * Installs the base that the later installers build on: the answers to the model's questions about
 * its surroundings, randomness, content, clock, saving, reporting, the loading pipeline and the
 * outside services. Main runs it before the game, model, world and client installers. StartGame
 * may build several Main objects in turn, so this code can run more than once in a process, each
 * time on a new container.
 */
#include <random>

#include "app/clock/clock_service.h"
#include "app/diagnostics/logger.h"
#include "app/lifecycle/app_paused.h"
#include "app/lifecycle/application_lifecycle_service.h"
#include "app/lifecycle/game_save_service.h"
#include "app/lifecycle/saved_game_store.h"
#include "app/loading/profiler/load_profiler_service.h"
#include "app/services/analytics/analytics_service.h"
#include "app/services/analytics/global_analytics_parameters_service.h"
#include "app/services/config_sets/config_manager_factory.h"
#include "app/services/config_sets/config_set_check.h"
#include "app/services/formatting/money_shortener.h"
#include "app/services/formatting/time_span_shortener.h"
#include "app/services/localization/language_manager.h"
#include "app/services/localization/localization_manager.h"
#include "app/services/localization/text_localization.h"
#include "app/util/notification_listener.h"
#include "app/util/resource_manager.h"
#include "app/util/scene_object_instantiator.h"
#include "base/random.h"
#include "config/i_config_manager.h"
#include "engine/templates/component_registry.h"
#include "platform/launch_options.h"
#include "startup/installers/installers.h"
#include "startup/installers/model_surroundings.h"
#include "startup/installers/service_bindings.h"
#include "startup/installers/service_object.h"

namespace wardwell {
namespace {

// Localized texts are components as well as a service: LocalizationManager is bound behind
// ILocalizationResolver, while the text components are entered by name in the registry.
void BindContent(Container& container) {
    container.Bind<LanguageManager, ILanguageManager>();
    container.BindEach<ConfigSetCheck, ConfigManagerFactory>();
    // Only the two interfaces are bound, because the object comes from
    // ConfigManagerFactory::Create. The call sits in the lambda, so no configuration is created
    // while the installer runs.
    container.BindFactory<IConfigManagerExtended, IConfigManager>(
        [&container] { return container.Resolve<ConfigManagerFactory>().Create(); });
    container.Bind<LocalizationManager, ILocalizationResolver>();
    container.BindEach<MoneyShortener, TimeSpanShortener, ResourceManager, SpriteManager>();
    container.Bind<SceneObjectInstantiator, ISceneObjectInstantiator>();
    auto& components = container.Resolve<ComponentRegistry>();
    components.Add<WorldTextLocalization>("WorldTextLocalization", "key");
    components.Add<UITextLocalization>("UITextLocalization");
    components.Add<UITextLocalizationCustom>("UITextLocalizationCustom", "key");
}

void BindClockAndSaving(Container& container) {
    container.Bind<UpdateFrameServiceFactory, UpdateFrameService::IFactory>();
    container.Bind<NotificationListenerFactory, INotificationListenerFactory>();
    container.BindEach<ClockService, AppPaused, SavedGameStore>();
    // This service is a component: a scene object named by the string owns it, and the container
    // hands out a pointer that does not keep it alive. The object must therefore stay for as long
    // as the service is in use.
    BindServiceObject<ApplicationLifecycleService>(container, "ApplicationLifecycleService");
    container.Bind<GameSaveService, IGameSaver>();
}

void BindReporting(Container& container) {
    container.Bind<Logger, ILogger>();
    container.Bind<GlobalAnalyticsParametersService, IGlobalAnalyticsParametersProvider>();
    container.Bind<AnalyticsService, IAnalyticsService>();
    container.Bind<LoadProfilerService>();
}

} // namespace

void MainInstaller::InstallTo(Container& container) {
    // ModelSurroundings takes an UpdateFrameService::IFactory, which is bound only further down in
    // BindClockAndSaving. Nothing may ask for these interfaces before that has run.
    container.Bind<ModelSurroundings, IUtcClock, IPlatformIdentity, IFrameSource>();
    container.BindFactory<IRandom>([&container] {
        // The test is whether a seed was given, not its value, so a seed of 0 counts. With a seed
        // the sequence can be repeated, and a second start attempt begins it anew; without one,
        // the system's random device supplies the starting number.
        const auto& seed = container.Resolve<LaunchOptions>().Seed;
        return std::make_unique<SeededRandom>(seed ? *seed : std::random_device()());
    });
    BindContent(container);
    BindClockAndSaving(container);
    BindReporting(container);
    BindLoadingPipeline(container);
    BindOutsideServices(container);
}

} // namespace wardwell
