/*
 * Binds the services behind the shop, offers, quests, settings and developer tools, and registers
 * the components of their windows. Each function first adds its bindings and then fills the shared
 * ComponentRegistry, which must already be bound. BindDeveloperTools also reads the launch options
 * while it runs, so these must be bound before it too.
 */
#include "startup/installers/interface/menu_bindings.h"

#include "app/debug/debug_console.h"
#include "app/debug/memory_profiler.h"
#include "app/services/purchases/purchase_reward_system.h"
#include "engine/templates/component_registry.h"
#include "platform/launch_options.h"
#include "ui/devtools/debug_hud.h"
#include "ui/devtools/developer_tools.h"
#include "ui/devtools/ui_logs.h"
#include "ui/devtools/ui_window_cheats.h"
#include "ui/windows/offers/lasting_offer_windows.h"
#include "ui/windows/offers/ui_campaign_progress_block.h"
#include "ui/windows/offers/ui_popup_promo.h"
#include "ui/windows/offers/ui_popup_vip.h"
#include "ui/windows/offers/ui_window_earn_x2.h"
#include "ui/windows/quests/quest_guide.h"
#include "ui/windows/quests/ui_window_quests.h"
#include "ui/windows/quests/ui_window_quests_element.h"
#include "ui/windows/settings/send_mail_helper.h"
#include "ui/windows/settings/ui_language_toggle.h"
#include "ui/windows/settings/ui_window_settings.h"
#include "ui/windows/shop/shop_cards.h"
#include "ui/windows/shop/ui_popup_lack_gold.h"
#include "ui/windows/shop/ui_window_shop.h"

namespace wardwell {

void BindShopAndOffers(Container& container) {
    // Only these services go into the container. The windows below are entered in the registry by
    // name instead.
    container.BindEach<PurchaseRewardSystem, VisitPopupServices>();
    auto& components = container.Resolve<ComponentRegistry>();
    components.Add<UIWindowShop>("UIWindowShop");
    components.Add<UICardShopCurrency>("UICardShopCurrency");
    components.Add<UICardShopSoftTime>("UICardShopSoftTime");
    components.Add<UIPopupLackGold>("UIPopupLackGold");
    components.Add<UIWindowEarnX2>("UIWindowEarnX2");
    components.Add<UICampaignProgressBlock>("UICampaignProgressBlock");
    components.Add<UIWindowNoAds>("UIWindowNoAds");
    components.Add<UIWindowSpecialOffers>("UIWindowSpecialOffers");
    components.Add<UIPopupPromo>("UIPopupPromo");
    components.Add<UIPopupVip>("UIPopupVip");
}

void BindMenus(Container& container) {
    container.BindEach<QuestGuide, SendMailHelper>();
    auto& components = container.Resolve<ComponentRegistry>();
    components.Add<UIWindowQuests>("UIWindowQuests");
    components.Add<UIWindowQuestsElement>("UIWindowQuestsElement");
    components.Add<UIWindowSettings>("UIWindowSettings");
    components.Add<UILanguageToggle>("UILanguageToggle");
}

void BindDeveloperTools(Container& container) {
    container.Bind<DebugConsoleFactory>();
    container.Bind<DebugService, IDebugService>();
    // Dev is read once, during installation, so a later change to it adds no bindings.
    // GamePlayContext::Start checks whether DeveloperTools is bound before it enables the cheats
    // button, so without Dev the button is not enabled. Binding the tools unconditionally would
    // enable it for everyone.
    if (container.Resolve<LaunchOptions>().Dev) container.BindEach<DeveloperTools, DebugHudController>();
    auto& components = container.Resolve<ComponentRegistry>();
    // The components are registered whether or not Dev is set; only the two bindings above depend
    // on it.
    components.Add<DebugConsoleSdkWrapper>("DebugConsoleSdkWrapper");
    // The second string is handed to the registry along with the name. Entries such as UILogs have
    // none, so copy the right form when adding a component.
    components.Add<MemoryProfiler>("MemoryProfiler", "statsText");
    components.Add<FPSMeter>("FPSMeter", "fpsText");
    components.Add<UIDebugHud>("UIDebugHud", "viewsParent");
    components.Add<UIDebugFpsView>("UIDebugFpsView", "fpsCount");
    components.Add<UIDebugMemoryView>("UIDebugMemoryView", "memoryCount");
    components.Add<UILogs>("UILogs");
    components.Add<UIWindowCheats>("UIWindowCheats");
    components.Add<UIWindowCheatsElement>("UIWindowCheatsElement", "caption");
}

} // namespace wardwell
