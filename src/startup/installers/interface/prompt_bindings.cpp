/*
 * Connects the prompting services, the client's command words and the main screen to one
 * container. The services are bound by type, the commands go through a Vocabulary built on that
 * container, and the screen needs both factories for its top objects and names for its component
 * types. WorldInstaller::InstallTo runs BindPromptServices and then AddClientCommands.
 * BindMainScreen resolves the ComponentRegistry while it runs, so the registry must be obtainable
 * from the container by then.
 */
#include "startup/installers/interface/prompt_bindings.h"

#include "app/services/offline/offline_income_service.h"
#include "app/util/scene_object_instantiator.h"
#include "engine/templates/component_registry.h"
#include "startup/headless/vocabulary.h"
#include "ui/framework/hud/counters.h"
#include "ui/framework/hud/effect_timers.h"
#include "ui/framework/hud/hud.h"
#include "ui/framework/hud/hud_hint.h"
#include "ui/framework/hud/quest_recommendation.h"
#include "ui/windows/welcome/welcome_director.h"
#include "ui/windows/welcome/welcome_window.h"
#include "world/commands/analytics_commands.h"
#include "world/commands/staging_commands.h"
#include "world/commands/unit_view_commands.h"
#include "world/commands/window_commands.h"
#include "world/services/bonus_coupons_grabber.h"
#include "world/services/cabinet_time_boost_service.h"
#include "world/services/constructions_availability_service.h"
#include "world/services/dialog_service.h"
#include "world/services/purchase_checker_service.h"
#include "world/services/quest_complete_service.h"
#include "world/services/rate_us_service.h"
#include "world/services/ui_service.h"

namespace wardwell {
namespace {

// Binds a factory for scene objects of type T that is tied to one path. The lambda copies only the
// view, not the characters, so the text must live as long as the binding; the string literals
// passed in this file do.
template <class T>
void BindObjectFactory(Container& container, std::string_view path) {
    // The path goes in by hand because it is a plain string that differs for each T, which a
    // lookup by type could not tell apart. A request for SceneObjectFactory<UIHud>, for example,
    // is answered with one built on "UI/Screen-HUD/UIHud".
    container.BindFactory<SceneObjectFactory<T>>(
        [&container, path] { return container.Instantiate<SceneObjectFactory<T>>(path); });
}

} // namespace

void BindPromptServices(Container& container) {
    // No interfaces are listed here, so code that needs one of these services asks for it by its
    // concrete class.
    container.BindEach<DialogService, RateUsService, QuestCompleteService, CabinetTimeBoostService,
                       ConstructionsAvailabilityService, UIService, PurchaseCheckerService, BonusCouponsGrabber,
                       OfflineIncomeService>();
}

// Each word is the class name with a small first letter and without a closing "Command":
// UnitCureIllnessCommand becomes "unitCureIllness", while OpenWindow, which has no such ending,
// becomes "openWindow". The word is a separate string, so renaming a class does not change it, and
// changing it affects whatever uses the word.
void AddClientCommands(Container& container) {
    Vocabulary vocabulary(container);
    vocabulary.Add<ShowUnitIllnessWidgetCommand>("showUnitIllnessWidget");
    vocabulary.Add<ShowUnitTypeIllnessWidgetCommand>("showUnitTypeIllnessWidget");
    vocabulary.Add<UnitPlayAnimatorStateCommand>("unitPlayAnimatorState");
    vocabulary.Add<UnitPlayCurseVfxCommand>("unitPlayCurseVfx");
    vocabulary.Add<UnitCureIllnessCommand>("unitCureIllness");
    vocabulary.Add<SetTimeMultiplier>("setTimeMultiplier");
    vocabulary.Add<ResetTimeMultiplier>("resetTimeMultiplier");
    vocabulary.Add<ShowBuildingTabWindowManagement>("showBuildingTabWindowManagement");
    vocabulary.Add<CameraFollowTargetCommand>("cameraFollowTarget");
    vocabulary.Add<CameraFocusOnTargetCommand>("cameraFocusOnTarget");
    vocabulary.Add<CameraStopFollowCommand>("cameraStopFollow");
    vocabulary.Add<TutorialStepFinishedCommand>("tutorialStepFinished");
    vocabulary.Add<AnalyticsADBoostX2Command>("analyticsADBoostX2");
    vocabulary.Add<TryShowRateUsPopupCommand>("tryShowRateUsPopup");
    vocabulary.Add<SetDebugConsoleParametersCommand>("setDebugConsoleParameters");
    vocabulary.Add<OpenWindow>("openWindow");
}

void BindMainScreen(Container& container) {
    BindObjectFactory<UIHud>(container, "UI/Screen-HUD/UIHud");
    BindObjectFactory<UIIndicatorsCanvas>(container, "UI/Screen-HUD/UIIndicatorsCanvas");

    // The factories above and the registry are separate: a factory is found by its type, a
    // component by its name. UIHud and UIIndicatorsCanvas therefore appear in both, and the parts
    // below them only here.
    auto& components = container.Resolve<ComponentRegistry>();
    components.Add<UIHud>("UIHud");
    components.Add<UIIndicatorsCanvas>("UIIndicatorsCanvas");
    components.Add<UIWalletWatcher>("UIWalletWatcher");
    components.Add<UIBuildIndicator>("UIBuildIndicator");
    components.Add<UIQuestRecommendationHUD>("UIQuestRecommendationHUD");
    components.Add<UIHudPanelWidgetTimerBoost>("UIHudPanelWidgetTimerBoost");
    components.Add<UIHudEffectTimer>("UIHudEffectTimer");
    components.Add<UIX2BonusCampaignHud>("UIX2BonusCampaignHud");
    components.Add<UIHudHint>("UIHudHint");
    components.Add<UIWindowWelcomeBonus>("UIWindowWelcomeBonus");
    components.Add<UIWelcomeBonusDirector>("UIWelcomeBonusDirector");
}

} // namespace wardwell
