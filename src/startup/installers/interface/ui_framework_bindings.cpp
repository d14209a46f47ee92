/*
 * Sets up the user interface that the individual windows rest on: the window manager behind its
 * interfaces, the factories for button controllers, and the component names of buttons, display
 * elements and popups. BindUiFramework is the single entry; it fetches the ComponentRegistry once
 * and passes it to three helpers. Only BindButtons also receives the container, since it is the
 * one helper that binds services as well as components.
 */
#include "startup/installers/interface/ui_framework_bindings.h"

#include "app/services/purchases/lack_of_gold_flow.h"
#include "engine/templates/component_registry.h"
#include "ui/elements/buttons/universal_offer_button.h"
#include "ui/elements/buttons/upgrade_buttons.h"
#include "ui/elements/buttons/upgrade_controllers.h"
#include "ui/elements/display/captioned_pictures.h"
#include "ui/elements/display/happiness.h"
#include "ui/elements/display/preview.h"
#include "ui/elements/display/price_object.h"
#include "ui/elements/display/time_displays.h"
#include "ui/elements/location_hints.h"
#include "ui/elements/scrolling/nested_scrolling.h"
#include "ui/elements/scrolling/swipe_view.h"
#include "ui/framework/canvas_setup.h"
#include "ui/framework/popups/ad_placeholder.h"
#include "ui/framework/popups/dialog_window.h"
#include "ui/framework/popups/loader_views.h"
#include "ui/framework/popups/notice_popups.h"
#include "ui/framework/popups/question_popups.h"
#include "ui/framework/popups/rate_us_popup.h"
#include "ui/framework/popups/reward_popups.h"
#include "ui/framework/trigger_open_management_window.h"
#include "ui/framework/window_preparation.h"
#include "ui/framework/windows_manager.h"

namespace wardwell {
namespace {

// Buttons come in two halves: the controller factories are bound in the container, and the visible
// components are entered by name in the registry. A new kind of button with its own controller
// needs a line in both.
void BindButtons(Container& container, ComponentRegistry& components) {
    container.Bind<LackOfGoldFlow>();
    // What is bound here is the factory and not the controller. Code asks for the nested IFactory
    // and has a ButtonPriceController made through it, without knowing the concrete factory; the
    // three lines below follow the same pattern.
    container.Bind<ButtonPriceControllerFactory, ButtonPriceController::IFactory>();
    container.Bind<ButtonAdsControllerFactory, ButtonAdsController::IFactory>();
    container.Bind<ButtonUpgradeTimerControllerFactory, ButtonUpgradeTimerController::IFactory>();
    container.Bind<ButtonUpgradeParkingDevicesControllerFactory, ButtonUpgradeParkingDevicesController::IFactory>();
    components.Add<UIButton>("UIButton");
    components.Add<UISimpleButton>("UISimpleButton");
    components.Add<UIButtonText>("UIButtonText");
    components.Add<UIButtonIcon>("UIButtonIcon");
    components.Add<UIHoldPulseButton>("UIHoldPulseButton");
    components.Add<UIButtonPrice>("UIButtonPrice");
    // The hold variants are classes of their own and need their own entries; the line for
    // UIButtonPrice does not cover UIButtonPriceHold.
    components.Add<UIButtonPriceHold>("UIButtonPriceHold");
    components.Add<UIButtonAds>("UIButtonAds");
    components.Add<UIButtonUpgrade>("UIButtonUpgrade");
    components.Add<UIButtonUpgradeHold>("UIButtonUpgradeHold");
    components.Add<UIButtonUniversalOffer>("UIButtonUniversalOffer");
}

// Takes only the registry, so nothing here can add a service.
void RegisterElements(ComponentRegistry& components) {
    components.Add<UIPriceObject>("UIPriceObject");
    // Some entries give the registry a second string after the name, as "caption" here. The
    // compiler ties neither string to the class, so a change to the class does not carry over to
    // them.
    components.Add<UITimer>("UITimer", "caption");
    components.Add<UIProgressTimer>("UIProgressTimer");
    components.Add<UILocationElementHint>("UILocationElementHint");
    components.Add<UIPanelMovingToListElementHint>("UIPanelMovingToListElementHint");
    components.Add<UIRadialProgress>("UIRadialProgress");
    components.Add<UIPortrait>("UIPortrait");
    components.Add<IconElement>("IconElement", "image");
    components.Add<UIBonusIcon>("UIBonusIcon");
    components.Add<UISkillView>("UISkillView");
    components.Add<UIHeaderBlock>("UIHeaderBlock");
    components.Add<UISmile>("UISmile");
    components.Add<UIHappinessColorStatus>("UIHappinessColorStatus");
    components.Add<UIPreview>("UIPreview");
    components.Add<UISwipeView>("UISwipeView");
    components.Add<ScrollViewWithParents>("ScrollViewWithParents", "content");
    components.Add<UIScrollTopButtonController>("UIScrollTopButtonController", "scrollView");
    components.Add<CanvasSettings>("CanvasSettings");
    components.Add<CanvasScaleMap>("CanvasScaleMap", "matchs");
}

// The small parts of a popup are listed beside it: UIPopupRateUsStarModel is entered separately
// from UIPopupRateUs, because each entry names one class.
void RegisterGeneralPopups(ComponentRegistry& components) {
    components.Add<UIPopupError>("UIPopupError");
    components.Add<UIPopupVideoError>("UIPopupVideoError");
    components.Add<UIPopupWaiting>("UIPopupWaiting");
    components.Add<UIPopupExit>("UIPopupExit");
    components.Add<UIPopupTermsOfUse>("UIPopupTermsOfUse");
    components.Add<UIPopupRateUs>("UIPopupRateUs");
    components.Add<UIPopupRateUsStarModel>("UIPopupRateUsStarModel");
    components.Add<UIPopupHardCurrencyRewardScript>("UIPopupHardCurrencyRewardScript");
    components.Add<UIPopupCurrencyReward>("UIPopupCurrencyReward");
    components.Add<UIPopupCompensation>("UIPopupCompensation");
    components.Add<UIWindowDialog>("UIWindowDialog");
    components.Add<UILoaderScreen>("UILoaderScreen");
    components.Add<UILoaderThrobber>("UILoaderThrobber", "text");
    components.Add<UIAdPlaceholder>("UIAdPlaceholder");
}

} // namespace

void BindUiFramework(Container& container) {
    // One class stands behind eight interfaces, so a caller can depend on the narrow one it needs,
    // such as ILoaderWindows, and not on the whole manager. When the manager takes on a further
    // interface, that interface must be added to this list before it can be requested.
    container.Bind<UIWindowsManager, IRoomWindows, IPromptWindows, IScriptWindows, ILoaderWindows, IAdsWindows,
                   IWelcomeWindowOpener, IRewardPopupOpener, ILackOfGoldPopupOpener>();
    container.Bind<WindowPreparation>();
    // Resolved during installation and not on a later request, so the ComponentRegistry must
    // already be obtainable when BindUiFramework is called.
    auto& components = container.Resolve<ComponentRegistry>();
    components.Add<TriggerOpenManagementWindow>("TriggerOpenManagementWindow", "mode");
    BindButtons(container, components);
    RegisterElements(components);
    RegisterGeneralPopups(components);
}

} // namespace wardwell
