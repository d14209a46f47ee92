/*
 * Plays through the shop, the offers, the visits, the quests, the settings and the developer tools
 * by tapping on a scripted game. One fixture serves nearly all the tests, with aliases that give
 * its groups their own names and derived fixtures that add helpers for visits and quests. It binds
 * a census of the wallet's listeners, and after each test it closes every window and expects none
 * of them to be left. The last test builds its own game, because it needs the developer mode from
 * the start.
 */
#include "app/debug/debug_service.h"
#include "app/services/formatting/money_shortener.h"
#include "app/services/localization/language_manager.h"
#include "app/util/notification_listener.h"
#include "app/util/scene_object_instantiator.h"
#include "config/configs.h"
#include "model/game/user_entity.h"
#include "model/player/audio_entity.h"
#include "model/player/parameter_container.h"
#include "model/quests/quest_container.h"
#include "model/staff/staff_container.h"
#include "model/wallet/wallet.h"
#include "support/game/listener_census.h"
#include "support/game/scripted_game.h"
#include "ui/devtools/ui_window_cheats.h"
#include "ui/framework/windows_manager.h"
#include "ui/windows/offers/ui_popup_vip.h"
#include "world/camera/camera_service.h"

namespace wardwell {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using testing::StartsWith;

// Base of the tests for the shop and the menus. Expected prices come from the config and pass
// through the game's own shortener, so the tests follow a change of the balance instead of
// repeating its numbers.
struct MenuGame : ScriptedGame {
    void SetUp() override {
        Begin();
        // Bound after Begin(), so the census knows only about listeners added from here on. What
        // began to listen during the start stays out of it, which lets TearDown() ask for an empty
        // census.
        Game.Services().Bind<ListenerCensus, INotificationCenterListener>();
        Game.Services().Bind<NotificationListenerFactory, INotificationListenerFactory>();
        Game.Services().Bind<ButtonPriceControllerFactory, ButtonPriceController::IFactory>();
        Game.Services().Bind<VisitPopupServices>();
        Game.Get<ListenerCensus>().Watched = {Game.Get<Wallet>().SenderId()};
    }
    // The order matters: the windows close, a frame passes for them to let go, and only then is
    // the census read. The base comes last because the check still needs the game.
    void TearDown() override {
        Windows().CloseAllWindows();
        Game.Frames();
        EXPECT_THAT(Game.Get<ListenerCensus>().Listeners, testing::IsEmpty());
        ScriptedGame::TearDown();
    }

    UIWindowsManager& Windows() { return Game.Get<UIWindowsManager>(); }
    BigInteger Money(const char* moneyId) { return Game.Get<Wallet>().Amount(moneyId); }
    void SetGold(const char* amount) { Run("setMoney", "user", {{"moneyId", "gold"}, {"amount", amount}}); }
    // Takes a BigInteger so that a test can count from a price, such as one coin less or seven
    // more.
    void SetCoins(const BigInteger& amount) {
        Run("setMoney", "user", {{"moneyId", "coins"}, {"amount", amount.ToString()}});
    }
    /// What a gold pack costs in coins.
    BigInteger PriceOf(const char* pack) {
        const auto& offer = Game.Get<IConfigManager>().ShopOfferTable().At(pack);
        // The cast finds nothing if the pack is not priced in money; Required then names the pack.
        return Required(offer.Price.As<ShopOfferPriceMoneyConfig>(), pack).Amount();
    }
    std::string Shortened(const BigInteger& amount) { return Game.Get<MoneyShortener>().Shorten(amount); }
    std::string Text(const std::string& path) { return Game.Screen().Text(path); }
    // Waits a moment and scrolls first, because a card further down the list cannot be tapped
    // until it is in view.
    void ScrollAndTap(const std::string& path) {
        Game.Screen().Wait(.3f);
        Game.Screen().ScrollTo(path);
        Tap(path);
    }
    /// Taps an ad button and sits through the ad.
    void WatchAd(const std::string& path) {
        Tap(path);
        FinishAd();
    }
    // Waits for the ad to appear before waiting for it to go. With the second wait alone, the
    // condition would hold at once, before the ad had started. A failed ASSERT leaves only this
    // helper, and the test goes on with its own checks.
    void FinishAd() {
        ASSERT_TRUE(Game.PlayUntil([&] { return Shows("UIAdPlaceholder"); }, 5s));
        ASSERT_TRUE(Game.PlayUntil([&] { return !Shows("UIAdPlaceholder"); }, 10s));
        Game.Frames(5);
    }
};

using Shop = MenuGame;

// One coin short, the purchase must change nothing. With seven coins more than the price, exactly
// those seven remain.
TEST_F(Shop, AGoldPackIsSoldForItsCoinsAndShown) {
    SetGold("0");
    const auto price = PriceOf("pack_hard_1");
    SetCoins(price - 1);
    Tap("UIHud/Shop");
    // The texts come card by card, the gold first and then its price, for the two small packs.
    EXPECT_THAT(Game.Screen().Texts("SmallGold"),
                ElementsAre("50", Shortened(price), "150", Shortened(PriceOf("pack_hard_2"))));
    EXPECT_EQ(Text("LargeGold/Percent"), "10%");
    // Shows that the census really sees the shop. Without this, the empty census in TearDown()
    // would prove little.
    EXPECT_FALSE(Game.Get<ListenerCensus>().Listeners.empty());
    Tap("SmallGold/Buy");
    EXPECT_EQ(Money("gold"), 0);
    EXPECT_FALSE(Shows("UIPopupHardCurrencyReward"));

    SetCoins(price + 7);
    Tap("SmallGold/Buy");
    EXPECT_EQ(Money("gold"), 50);
    EXPECT_EQ(Money("coins"), 7);
    Tap("UIPopupHardCurrencyReward/Ok");
    Tap("UIWindowShop/Close");
    EXPECT_EQ(Windows().OpenWindowsCount(), 0);
    EXPECT_THAT(Game.Outside().ReportedEvents("bank_open"), SizeIs(1));
    EXPECT_THAT(Game.Outside().ReportedEvents("bank_close"), SizeIs(1));
}

TEST_F(Shop, ATimePackProposesGoldWhenShortAndThenPaysWhatItShows) {
    SetGold("0");
    Tap("UIHud/Shop");
    const auto promised = Text("SmallTime/Reward");
    ScrollAndTap("SmallTime/Buy");
    // The back key has to clear the flag as well. The shop is then opened afresh from the HUD for
    // the second attempt.
    Game.Screen().PressBack();
    EXPECT_FALSE(Windows().LackOfGoldIsShown);

    Tap("UIHud/Shop");
    ScrollAndTap("SmallTime/Buy");
    EXPECT_TRUE(Windows().LackOfGoldIsShown);
    EXPECT_THAT(Game.Screen().Texts("UIPopupLackGold/Buy"), ElementsAre(Shortened(PriceOf("pack_hard_1"))));
    // Exactly the price of the pack, so buying it brings 50 gold and spends the coins that were
    // just given.
    SetCoins(PriceOf("pack_hard_1"));
    Tap("UIPopupLackGold/Soft");
    EXPECT_FALSE(Shows("UIPopupLackGold") || Windows().LackOfGoldIsShown);

    // Taken right before the purchase, so that the difference is the reward alone. The time pack
    // costs 40 of the 50 gold, which leaves 10.
    const auto before = Money("coins");
    Tap("SmallTime/Buy");
    EXPECT_EQ(Money("gold"), 10);
    EXPECT_EQ(Shortened(Money("coins") - before), promised);
    EXPECT_THAT(Game.Screen().Texts("UIPopupSoftCurrencyReward"), Contains(promised));
}

TEST_F(Shop, AHiredDirectorTakesChargeAndLeavesTheShelf) {
    // Exactly enough for both directors. The first one leaves the shelf once hired, so the same
    // path finds the second, and after that the shelf itself is gone.
    SetGold("650");
    Tap("UIHud/Shop");
    for (const char* director : {"director_ingrid", "director_augustus"}) {
        ScrollAndTap("Directors/Gold");
        EXPECT_TRUE(Required(Game.Get<StaffContainer>().Find(director), director).IsDirector());
    }
    EXPECT_EQ(Money("gold"), 0);
    EXPECT_FALSE(Shows("Directors"));
}

using OfferWindows = MenuGame;

TEST_F(OfferWindows, TheCampaignCountsItsAdsThenPaysAndRests) {
    SetGold("0");
    Tap("UIHud/DoubleIncome");
    EXPECT_EQ(Text("Remaining/Left"), "0m 0s");
    WatchAd("UIWindowEarnX2/Watch");
    EXPECT_THAT(Game.Screen().FindAll("Steps/Done"), SizeIs(1));
    // Some seconds of the first quarter of an hour have already run, hence 14 minutes and not 15.
    EXPECT_THAT(Text("Remaining/Left"), StartsWith("14m"));
    // The back key leaves the campaign window open here, as its own Close button is tapped next.
    Game.Screen().PressBack();
    Tap("UIWindowEarnX2/Close");
    EXPECT_FALSE(Shows("UIWindowEarnX2 timer"));

    Run("addEffect", "user", {{"effectId", "no_ads"}});
    Tap("UIHud/DoubleIncome");
    // With ads bought off, each tap counts as a step by itself. These four and the ad from before
    // make the five that pay 25 gold and start the rest.
    for (int step = 2; step <= 5; ++step) Tap("UIWindowEarnX2/Watch");
    EXPECT_EQ(Money("gold"), 25);
    EXPECT_TRUE(Shows("Cooldown") && !Shows("UIWindowEarnX2/Watch"));
    EXPECT_THAT(Game.Screen().FindAll("Steps/Done"), SizeIs(5));

    // A window that was opened during the rest still knows that ads are bought off.
    Windows().ShowWindowEarnX2();
    // Shortens the rest so that it ends within the second played next. The campaign then begins
    // again, and one tap gives one step, not a sixth.
    Run("setTimer", "user", {{"timerId", "double_income_wait"}, {"duration", 100}});
    Game.Play(1s);
    Tap("UIWindowEarnX2/Watch");
    EXPECT_THAT(Game.Screen().FindAll("Steps/Done"), SizeIs(1));
}

TEST_F(OfferWindows, ALastingOfferIsSoldOnce) {
    // Covers both offers exactly, so an empty wallet at the end shows that each was paid for once.
    SetGold("1500");
    for (const auto& [button, window] :
         {std::pair<std::string, std::string>{"NoAds", "UIWindowNoAds"}, {"DoubleProfit", "UIWindowSpecialOffers"}}) {
        Tap("UIHud/" + button);
        EXPECT_FALSE(Shows(window + "/Bought"));
        Tap(window + "/Gold");
        EXPECT_TRUE(Shows(window + "/Bought") && !Shows(window + "/Buy"));
        Tap(window + "/Close");
    }
    EXPECT_EQ(Money("gold"), 0);
    EXPECT_EQ(Windows().OpenWindowsCount(), 0);
}

// WasPaid() compares with what MayorArrives() noted, so the arrival has to come first and again
// before each new answer.
struct Visits : MenuGame {
    void Arrive(int visitor) { Run("setParameterValue", "user", {{"parameterId", "visitor"}, {"value", visitor}}); }
    void MayorArrives() {
        Arrive(1);
        Windows().HandleOpenPopupWindow("visit_mayor");
        // Noted while the popup is open but unanswered, so that later coins can be measured
        // against it.
        _coins = Money("coins");
        _promised = Text("UIPopupPromo/Reward");
    }
    // The visitor parameter holds who is there, 1 for the mayor and 2 for the VIP in these tests,
    // and goes back to 0 once there is an answer.
    bool IsWaiting() {
        return Game.Get<ParameterContainer>().GetParameterValue(
                   &Game.Get<IConfigManager>().ParameterTable().At("visitor")) != 0;
    }
    // The popup shows a shortened amount, so the gain is shortened before the comparison. Without
    // a gain the two texts differ.
    bool WasPaid() { return Shortened(Money("coins") - _coins) == _promised; }

private:
    BigInteger _coins;
    std::string _promised;
};

TEST_F(Visits, AreAcceptedForGoldOrAnAdAndTurnedDownByClosing) {
    SetGold("0");
    MayorArrives();
    Tap("UIPopupPromo/Pay");
    // Adds just the price of the gold pack to the coins in hand. Buying the pack takes the same
    // amount off again, so the coins are back where MayorArrives() noted them and WasPaid() sees
    // only the mayor's reward.
    SetCoins(Money("coins") + PriceOf("pack_hard_1"));
    Tap("UIPopupLackGold/Soft");
    // Running out of gold is no answer: the mayor waits while the pack is bought, and the same
    // popup then takes the payment. It costs 20 of the 50 gold, which leaves 30.
    EXPECT_TRUE(IsWaiting());
    Tap("UIPopupPromo/Pay");
    EXPECT_TRUE(WasPaid() && !Shows("UIPopupPromo"));
    EXPECT_EQ(Money("gold"), 30);

    MayorArrives();
    WatchAd("UIPopupPromo/Watch");
    EXPECT_TRUE(WasPaid() && !Shows("UIPopupPromo"));

    MayorArrives();
    Tap("UIPopupPromo/Close");
    EXPECT_FALSE(WasPaid() || IsWaiting());

    Run("addEffect", "user", {{"effectId", "no_ads"}});
    MayorArrives();
    EXPECT_FALSE(Shows("UIPopupPromo/Pay"));
    // A plain tap is enough, since with ads bought off there is none to sit through.
    Tap("UIPopupPromo/Watch");
    EXPECT_TRUE(WasPaid());
}

// The popup is rejected while its ad is still to come, and the outcome then depends on the ad.
// Watched to its end, it pays; broken off with the back key, it does not, and the visitor is gone.
TEST_F(Visits, AnAdThatOutlastsItsPopupStillAnswersTheOffer) {
    MayorArrives();
    Tap("UIPopupPromo/Watch");
    Windows().HandleRejectVip("visit_mayor");
    FinishAd();
    EXPECT_TRUE(WasPaid());

    MayorArrives();
    Tap("UIPopupPromo/Watch");
    Windows().HandleRejectVip("visit_mayor");
    // The back key may be pressed only once the ad is on screen, or it would not be the ad that it
    // breaks off.
    ASSERT_TRUE(Game.PlayUntil([&] { return Shows("UIAdPlaceholder"); }, 5s));
    Game.Screen().PressBack();
    Game.Frames(5);
    EXPECT_FALSE(WasPaid() || IsWaiting());
    EXPECT_THAT(Game.Logged.Errors, testing::IsEmpty());
}

TEST_F(Visits, TheVipPopupTakesEachAnswerOnce) {
    SetGold("15");
    // Close comes first because it must leave the 15 gold alone. Pay then spends all of it in the
    // second round.
    for (const std::string answer : {"Close", "Pay"}) {
        Arrive(2);
        // The popup is made directly from its prefab, not through the windows manager, and learns
        // its offer from SetContent().
        Game.Get<ISceneObjectInstantiator>()
            .InstantiateWithComponent<UIPopupVip>("UI/Popups/UIPopupVip", nullptr)
            .SetContent("visit_vip");
        Tap("UIPopupVip/" + answer);
        EXPECT_FALSE(IsWaiting() || Shows("UIPopupVip"));
        EXPECT_EQ(Money("gold"), answer == "Pay" ? 0 : 15);
    }
}

struct QuestsWindow : MenuGame {
    void Add(const char* quest) { Run("addQuest", "user", {{"questId", quest}}); }
};

TEST_F(QuestsWindow, ListsAFewQuestsWithRewardsFirstAndPaysThem) {
    Windows().ShowWindowQuests();
    EXPECT_TRUE(Shows("UIWindowQuests/Empty"));
    for (const char* quest : {"checkup_level_6", "checkup_devices_2", "checkup_level_10", "build_xray"}) Add(quest);
    // Four quests are active, but the list shows only three of them at a time.
    EXPECT_THAT(Game.Screen().FindAll("UIWindowQuests/Go"), SizeIs(3));
    EXPECT_EQ(Text("UIWindowQuests/Progress"), "1/6");

    // Completes build_xray, the quest that was added last. Its reward has to be within reach in
    // the short list after a few frames.
    Run("addCabinet", "user", {{"cabinetId", "xray_1"}});
    Game.Frames(10);
    Tap("UIWindowQuests/Collect");
    EXPECT_FALSE(Game.Get<QuestContainer>().ActiveQuests().Contains("build_xray"));
    EXPECT_FALSE(Shows("UIWindowQuests/Collect"));
}

TEST_F(QuestsWindow, GoLeadsToWhereTheQuestIsDone) {
    // A null window stands for a quest that leads to a place and not to a window; there the target
    // of the camera is checked. As long as the X-ray department is not built, both its own quest
    // and the move lead to the popup for building it.
    const std::pair<const char*, const char*> cases[] = {
        {"checkup_level_6", "UIWindowCabinet"},  {"xray_level_5", "UIPopupBuildDepartment"},
        {"nurses_2", "UIWindowReception"},       {"parking_2", "UIWindowParking"},
        {"move_town", "UIPopupBuildDepartment"}, {"campaign_1", "UIWindowManagement"},
        {"pharmacy_collected_1", nullptr}};
    for (const auto& [quest, window] : cases) {
        SCOPED_TRACE(quest);
        Add(quest);
        Tap("UIHud/Quest");
        Tap("UIWindowQuests/Go");
        EXPECT_FALSE(Shows("UIWindowQuests"));
        if (window)
            Game.Screen().Get(window).Require<UIWindowBase>().Close();
        else
            EXPECT_EQ(Game.Get<CameraService>().CameraTargetId(), "pharmacy");
        // Removes the quest before the next one is added, so that the Go button of the next round
        // belongs to that quest alone.
        Run("cancelQuest", "user", {{"questId", quest}});
    }

    // The HUD is back once the camera has arrived.
    ASSERT_TRUE(Game.PlayUntil([&] { return Shows("UIHud"); }, 10s));

    // With nothing left to build, the move itself is offered.
    Run("addCabinet", "user", {{"cabinetId", "xray_1"}});
    Add("move_town");
    Tap("UIHud/Quest");
    Tap("UIWindowQuests/Go");
    EXPECT_TRUE(Shows("UIPopupMoving") && !Shows("UIWindowQuests"));
    Game.Screen().Get("UIPopupMoving").Require<UIWindowBase>().Close();
    Game.Frames(1);
}

using SettingsWindow = MenuGame;

TEST_F(SettingsWindow, SwitchesTheAudioAndTheLanguageAlsoAfterARefill) {
    Tap("UIHud/Settings");
    Tap("Music/Switch");
    // Fills the window a second time while it is open. If a switch then reacted twice to one tap,
    // it would end where it began, and the checks below would fail.
    Windows().ShowWindowSettings();
    EXPECT_TRUE(Game.Get<AudioEntity>().MusicMuted());
    Tap("Music/Switch");
    Tap("Sound/Switch");
    EXPECT_TRUE(!Game.Get<AudioEntity>().MusicMuted() && Game.Get<AudioEntity>().SoundMuted());

    Tap("Language/Select");
    // The current language leads the list, so the last toggle is the other one. After the change
    // the two have swapped places.
    EXPECT_THAT(Game.Screen().Texts("Languages"), ElementsAre("English", "Español"));
    Game.Screen().Wait(.3f);
    Game.Screen().Tap(*Game.Screen().FindAll("UILanguageToggle").back());
    Tap("Language/Confirm");
    EXPECT_EQ(Windows().OpenWindowsCount(), 0);

    Tap("UIHud/Settings");
    Tap("Language/Select");
    EXPECT_EQ(Text("UIWindowSettings/Title"), "Ajustes");
    EXPECT_THAT(Game.Screen().Texts("Languages"), ElementsAre("Español", "English"));
}

TEST_F(SettingsWindow, FeedbackOpensAnEscapedMail) {
    Tap("UIHud/Settings");
    Tap("Feedback/Write");
    // The pattern has to match the whole address. In the body %20 is a space, %0A a line break and
    // %3A a colon. The model and the id may hold only unreserved characters and percent signs, so
    // a raw space in a device name would fail.
    EXPECT_THAT(
        Game.Outside().OpenedUrls(),
        ElementsAre(testing::MatchesRegex("mailto:\\?subject=SUPPORT&body=DO%20NOT%20DELETE%20PLEASE%0A_+%0AModel"
                                          "[-A-Za-z0-9._~%]+%0AUniqueId%3A%20[-A-Za-z0-9._~%]+")));
}

using WithoutDeveloperTools = MenuGame;

TEST_F(WithoutDeveloperTools, ThereIsNoWayInAndTheConsoleIsMadeOnce) {
    EXPECT_FALSE(Shows("UIHud/Cheats") || Shows("DebugConsole"));
    // Opens the console and shuts it again. One object is found afterwards, so the second command
    // used the console that the first one had made.
    for (const bool isOpen : {true, false}) Run("setDebugConsoleParameters", "global", {{"isOpen", isOpen}});
    EXPECT_THAT(Game.Screen().FindAll("DebugConsole"), SizeIs(1));
}

// Uses no fixture, because the developer mode is chosen when the game is created. The small tap
// helper below stands in for the one that the fixture offers.
TEST(WithDeveloperTools, TheCheatsButtonLeadsToEachTool) {
    TestGame game({.Dev = true});
    game.Launch().SkipDialogs();
    auto screen = game.Screen();
    ASSERT_TRUE(game.PlayUntil([&] { return screen.Find("UIHud/Cheats") != nullptr; }));
    const auto tap = [&](const char* path) {
        screen.Wait(.3f);
        screen.Tap(path);
    };
    tap("UIHud/Cheats");
    auto& cheats = screen.Get("UIWindowCheats").Require<UIWindowCheats>();
    // The filter ignores case: capital letters still find the two cheats written with small ones.
    cheats.FilterCheats("COINS");
    EXPECT_THAT(screen.Texts("CheatList"), ElementsAre("Add 1M coins", "Add 1T coins"));
    cheats.RefreshContent();
    EXPECT_EQ(screen.Text("CheatList"), "Add 1M coins");

    // The first pair of taps shows the tools and the second hides them. The second round makes
    // sure that they can come back, and with one set of texts each.
    for (int time = 0; time < 2; ++time) {
        tap("Tools/Performance");
        tap("Tools/DebugHud");
        EXPECT_THAT(screen.Texts("PerformanceOverlay"), ElementsAre(StartsWith("fps:"), HasSubstr("GC Memory: ")));
        // The rate may read 59 or 60, so a small rounding difference does not fail the test.
        EXPECT_THAT(screen.Texts("UIDebugHud"), ElementsAre(testing::MatchesRegex("59|60"), testing::EndsWith(" MB")));
        tap("Tools/Performance");
        tap("Tools/DebugHud");
        EXPECT_FALSE(screen.Find("PerformanceOverlay") || screen.Find("UIDebugHud"));
    }
    // Read before the logs are sent, so it covers the tools above and not what the sending may
    // log.
    EXPECT_THAT(game.Logged.Errors, testing::IsEmpty());

    // The shipped game has no address to send to.
    tap("Logs/SendLogs");
    EXPECT_THAT(screen.Text("Logs/Result"), HasSubstr("Logs"));
    tap("UIWindowCheats/Close");
    EXPECT_FALSE(screen.Find("UIWindowCheats"));
}

} // namespace
} // namespace wardwell
