/*
 * Plays a launched game by taps on named elements and checks that the HUD and the welcome-back
 * window follow the wallet, quests, effects, visitors and time away. Scripted commands stage the
 * state once the game is running. The first fixture adds shorthands for money, visitors and texts.
 * The second builds on it and measures income as the difference in coins earned, over a relaunch
 * or over a tap in the window.
 */
#include "app/clock/clock_service.h"
#include "app/services/formatting/money_shortener.h"
#include "app/util/staff_extensions.h"
#include "commands/actions/command_handler.h"
#include "config/configs.h"
#include "model/game/user_entity.h"
#include "model/quests/quest_container.h"
#include "model/skills/skill_resolver_interfaces.h"
#include "model/wallet/wallet.h"
#include "platform/settings_store.h"
#include "support/game/scripted_game.h"
#include "ui/framework/windows_manager.h"

namespace wardwell {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

struct MainScreen : ScriptedGame {
    void SetMoney(const char* moneyId, const char* amount) {
        Run("setMoney", "user", {{"moneyId", moneyId}, {"amount", amount}});
    }
    // Plays two seconds after the change, so that the visitor's bubble has come or gone by the
    // next check.
    void SetVisitor(int visitor) {
        Run("setParameterValue", "user", {{"parameterId", "visitor"}, {"value", visitor}});
        Game.Play(2s);
    }
    std::string Text(const char* path) { return Game.Screen().Text(path); }
    // A running total that spending does not lower, so differences of it measure income alone.
    BigInteger Earned() { return Game.Get<Wallet>().AmountEarned("coins"); }
};

TEST_F(MainScreen, ANewPlayerWhoFollowsTheHandComesThroughTheTutorial) {
    auto screen = Game.Launch().Screen();
    // Waits for the dialog, taps through its lines and waits for the HUD to return. A failed
    // ASSERT leaves only this lambda, and the test body goes on after it.
    const auto listen = [&](int lines) {
        ASSERT_TRUE(Game.PlayUntil([&] { return Shows("UIWindowTutorDialog"); }, 1s));
        for (int line = 0; line < lines; ++line) Tap("UIWindowTutorDialog/Bubble");
        ASSERT_TRUE(Game.PlayUntil([&] { return Shows("UIHud"); }, 10s));
    };
    listen(3);
    Tap("Checkup1");

    screen.Wait(.5f);
    // Ends when the window shows no hand. Three taps are allowed and a fourth round fails, so a
    // hand that never goes away cannot keep the test running.
    for (int taps = 0; const auto* hand = screen.Find("UIWindowCabinet/Hand"); screen.Wait(.1f)) {
        ASSERT_LT(taps++, 3) << "The starting money must pay for what the hand asks";
        // The hand is a child of the element that it points at, so the parent takes the tap.
        screen.Tap(*hand->Parent());
    }
    Tap("UIWindowCabinet/Close");
    listen(2);

    std::vector<std::string> steps;
    for (const auto& event : Game.Outside().ReportedEvents("tutorial"))
        steps.push_back(event.value("stepNumber", "") + " " + event.value("step", ""));
    EXPECT_THAT(steps, ElementsAre("1 welcome", "2 open", "3 upgrade", "4 quests"));
    Tap("UIHud/Quest");
    EXPECT_TRUE(Shows("UIWindowQuests"));
}

TEST_F(MainScreen, EachButtonOpensItsWindow) {
    Begin();
    // Without a quest the HUD has no quest button to tap.
    Run("addQuest", "user", {{"questId", "checkup_level_6"}});
    const std::pair<std::string, const char*> cases[] = {
        {"Gold", "UIWindowShop"},           {"Shop", "UIWindowShop"},
        {"Settings", "UIWindowSettings"},   {"DoubleIncome", "UIWindowEarnX2"},
        {"DailyGold", "UIWindowPharmacy"},  {"DoubleProfit", "UIWindowSpecialOffers"},
        {"NoAds", "UIWindowNoAds"},         {"Quest", "UIWindowQuests"},
        {"Reception", "UIWindowReception"}, {"Upgrade", "UIWindowCabinet"},
        {"Build", "UIWindowManagement"},    {"Statistics", "UIWindowManagement"},
        {"Map", "UIWindowLocation"}};
    for (const auto& [button, window] : cases) {
        Tap("UIHud/" + button);
        EXPECT_TRUE(Shows(window)) << button;
        // Uncovers the HUD for the next button, and keeps a window that several buttons open, such
        // as the shop, from passing for the next one's.
        Game.Get<UIWindowsManager>().CloseAllWindows();
    }
    EXPECT_FALSE(Shows("UIHud/Cheats"));
}

TEST_F(MainScreen, ThePursesFollowTheWalletEvenThroughADialog) {
    Begin();
    SetMoney("coins", "1999");
    // The shortened amount is cut, not rounded: 1999 is 1.9K and not 2K.
    EXPECT_EQ(Text("UIHud/Coins"), "1.9K");

    Run("showDialog", "user", {{"dialogId", "first_research"}});
    Game.Frames(2);
    // The gold changes while the dialog is up, and the purse has to show it once the dialog is
    // gone.
    SetMoney("gold", "77");
    Game.SkipDialogs();
    EXPECT_EQ(Text("UIHud/Gold"), "77");
}

TEST_F(MainScreen, TheQuestCardShowsWhatIsLeftToDoAndCountsTheRewards) {
    Begin();
    // Compares with the quest's own text in the tables, so rewording a quest does not break the
    // test.
    const auto describes = [&](const char* quest) {
        const auto* view = Game.Get<IConfigManager>().QuestTable().At(quest).View.As<QuestViewCommonConfig>();
        return Text("UIHud/Quest/Description") == view->DescriptionIdRef()->Text();
    };
    EXPECT_FALSE(Shows("UIHud/Quest"));
    Run("addQuest", "user", {{"questId", "checkup_level_6"}});
    Run("addQuest", "user", {{"questId", "build_xray"}});
    Run("addQuest", "user", {{"questId", "move_town"}});
    EXPECT_TRUE(describes("checkup_level_6"));
    EXPECT_FALSE(Shows("UIHud/Quest/Rewards"));
    // The map button is marked for move_town although the card still shows the quest added first.
    Game.Frames(2);
    EXPECT_TRUE(Shows("UIHud/Map/Highlight") && Shows("UIHud/Map/HandFromAbove"));

    Run("cancelQuest", "user", {{"questId", "checkup_level_6"}});
    // The X-ray room fulfils build_xray, which moves into the count of rewards, while the card
    // turns to move_town as the one still to do.
    Run("addCabinet", "user", {{"cabinetId", "xray_1"}});
    Game.Frames(5);
    EXPECT_TRUE(describes("move_town"));
    EXPECT_EQ(Text("UIHud/Quest/Rewards/Count"), "1");

    // With nothing left to do, the card turns to the quest that is already fulfilled.
    Run("cancelQuest", "user", {{"questId", "move_town"}});
    Game.Frames(2);
    EXPECT_TRUE(describes("build_xray"));
    EXPECT_FALSE(Shows("UIHud/Map/Highlight") || Shows("UIHud/Map/HandFromAbove"));
}

TEST_F(MainScreen, EffectsUnfoldIntoTimersAndFoldAwayWithTheLast) {
    Begin();
    EXPECT_FALSE(Shows("OpenEffects") || Shows("CloseEffects") || Shows("UIHud/Countdown"));
    for (const auto* effect : {"no_ads", "double_income", "boost_checkup", "boost_xray"})
        Run("addEffect", "user", {{"effectId", effect}});
    // Three of the four effects count for the badge, and the unfolded list has the same three: two
    // with a time and one that lasts forever.
    EXPECT_EQ(Text("OpenEffects/Badge"), "+3");

    Tap("OpenEffects");
    EXPECT_TRUE(Shows("UIHud/Countdown"));
    EXPECT_EQ(Game.Screen().FindAll("EffectTimer/Time").size(), 2u);
    EXPECT_EQ(Game.Screen().FindAll("EffectTimer/Forever").size(), 1u);
    EXPECT_FALSE(Shows("EffectTimer/Warning"));

    for (const auto* effect : {"no_ads", "double_income", "boost_xray"})
        Run("removeEffect", "user", {{"effectId", effect}});
    // Only boost_checkup is left. Time at twenty times its pace brings it first to its warning and
    // then to its end within the test.
    Run("setTimeMultiplier", "global", {{"multiplier", 20}});
    EXPECT_TRUE(Game.PlayUntil([&] { return Shows("EffectTimer/Warning"); }));
    EXPECT_TRUE(Game.PlayUntil([&] { return !Shows("EffectTimer"); }, 5s));
    EXPECT_FALSE(Shows("OpenEffects") || Shows("CloseEffects") || Shows("Effects/List"));
}

TEST_F(MainScreen, AVisitorsIconWaitsForItsTapAndIgnoringItDeclines) {
    constexpr int Nobody = 0, Outbreak = 3;
    const auto declined = [&] {
        return Game.Get<IProcessor>().Execute(&Game.Get<IConfigManager>().RestrictionTable().At("no_visitor"));
    };
    Begin();
    SetVisitor(Outbreak);
    EXPECT_TRUE(Shows("OfferBubble"));
    SetVisitor(Nobody);
    EXPECT_FALSE(Shows("OfferBubble"));

    SetVisitor(Outbreak);
    Tap("OfferBubble");
    Game.Play(2s);
    EXPECT_TRUE(Shows("UIPopupPromo"));
    EXPECT_FALSE(Shows("OfferBubble"));
    Tap("UIPopupPromo/Close");
    SetVisitor(Nobody);

    // The same visitor comes anew, and nobody taps. The bubble has to go by itself, with the
    // visitor gone from the game and no popup opened.
    SetVisitor(Outbreak);
    ASSERT_TRUE(Game.PlayUntil([&] { return !Shows("OfferBubble"); }));
    EXPECT_TRUE(declined());
    EXPECT_FALSE(Shows("UIPopupPromo"));
}

TEST_F(MainScreen, ABoughtOfferLeavesTheScreen) {
    Begin();
    SetMoney("gold", "100000");
    Game.Get<ICommandHandler>().BuyOffer("no_ads");
    Game.Play(2s);
    EXPECT_FALSE(Shows("UIHud/NoAds"));
    // Only the button of the bought offer goes. This one would also vanish if the HUD dropped its
    // offers altogether.
    EXPECT_TRUE(Shows("UIHud/DoubleProfit"));
}

// The time away is paid during the relaunch and measured by the first helper. What a choice in the
// window adds on top is measured by the second.
struct WelcomeBack : MainScreen {
    /// Comes back to the window, and answers what the time away paid.
    BigInteger ReturnAfter(std::chrono::seconds timeAway) {
        // The patients who are let in at the start would pay their fees meanwhile.
        Run("removeEffect", "user", {{"effectId", "arrivals"}});
        const auto before = Earned();
        Game.Relaunch(timeAway);
        const auto income = Earned() - before;
        // Plays on only after the income is taken, so that the window can come up for the checks
        // that follow.
        Game.Frames(2);
        return income;
    }
    /// Taps a choice, and answers what it paid by the time that the window has closed.
    BigInteger GainFrom(const std::string& button) {
        // Patients would add to the earnings meanwhile.
        Game.Get<ClockService>().Pause(Still);
        const auto before = Earned();
        Tap("UIWindowWelcomeBonus/" + button);
        // The limit is long enough for an ad to play before the window closes.
        EXPECT_TRUE(Game.PlayUntil([&] { return !Shows("UIWindowWelcomeBonus"); }, 20s)) << button;
        Game.Frames(5);
        EXPECT_FALSE(Shows("UIWindowWelcomeBonus")) << "It greets only once";
        return Earned() - before;
    }

    // Kept in the fixture, so that the reason for the pause still exists after GainFrom has
    // returned.
    PauseReason Still;
};

TEST_F(WelcomeBack, TheIncomeIsPaidAtOnceAndCanBeDoubledOrTripled) {
    Begin();
    // Ten seconds away are too short to pay anything or to open the window.
    EXPECT_EQ(ReturnAfter(10s), 0);
    EXPECT_FALSE(Shows("UIWindowWelcomeBonus"));

    auto income = ReturnAfter(65min);
    ASSERT_GT(income, 0);
    EXPECT_EQ(Text("UIWindowWelcomeBonus/Away/Time"), "1h 5m");
    EXPECT_EQ(Text("UIWindowWelcomeBonus/Earned"), Game.Get<MoneyShortener>().Shorten(income));
    // The income was paid before the window opened, so closing adds 0. Doubling adds the income
    // once more, and tripling adds it twice.
    EXPECT_EQ(GainFrom("Close"), 0);

    income = ReturnAfter(1h);
    EXPECT_EQ(GainFrom("Double/Ad"), income);

    income = ReturnAfter(1h);
    EXPECT_EQ(GainFrom("Triple/Pay"), income * 2);
    EXPECT_EQ(Game.Get<Wallet>().Amount("gold"), 5);
}

TEST_F(WelcomeBack, TooLittleGoldKeepsItOpenAndAFailedAdClosesIt) {
    Begin();
    // Too little for the triple, so the tap leads to the popup about missing gold and the window
    // stays open beneath.
    SetMoney("gold", "5");
    ReturnAfter(1h);
    Tap("UIWindowWelcomeBonus/Triple/Pay");
    EXPECT_EQ(Game.Outside().ReportedEvents("hard_popup").at(0)["item_id"], "offline_income");
    Tap("UIPopupLackGold/Close");

    // An ad that cannot be displayed closes the window like a choice, but pays nothing.
    Game.Outside().LocalAds().Scripted().FailToDisplay = true;
    EXPECT_EQ(GainFrom("Double/Ad"), 0);
    Game.Logged.Errors.clear();
}

TEST_F(WelcomeBack, ItWaitsForADialogToEnd) {
    // Launching alone skips no dialog, so the tutorial's is still unfinished when the game is
    // left, and it stands again after the relaunch.
    Game.Launch();
    ReturnAfter(1h);
    EXPECT_TRUE(Shows("UIWindowTutorDialog") && !Shows("UIWindowWelcomeBonus"));
    Game.SkipDialogs();
    EXPECT_TRUE(Shows("UIWindowWelcomeBonus"));
}

TEST_F(WelcomeBack, ASavedDialogThatTheTablesLackHoldsNothingBack) {
    Begin();
    Run("removeEffect", "user", {{"effectId", "arrivals"}});
    // Closing and launching separately leaves a gap in which the stored game can be edited.
    Game.Close(1h);
    auto document = Game.StoredGame();
    document["User"]["DialogId"] = "-1";
    Game.Outside().Settings().Set("Game", WriteJson(document));
    Game.Launch().Frames(2);
    EXPECT_TRUE(Shows("UIWindowWelcomeBonus") && !Shows("UIWindowTutorDialog"));
}

TEST_F(WelcomeBack, TheBestDirectorIsOfferedAndStartsWorkOnceHired) {
    Begin();
    SetMoney("gold", "500");
    const auto income = ReturnAfter(1h);
    EXPECT_THAT(Game.Screen().Texts("Available/Times"), ElementsAre("2h 0m", "12h 0m"));
    // The director on offer would add a quarter: an income of 1000 is shown as 1250.
    EXPECT_EQ(Text("Available/Money"), Game.Get<MoneyShortener>().Shorten(income + income / 4));

    Tap("Available/Hire/Gold");
    // The skill counts in milliseconds, so 12 hours are 43,200,000.
    EXPECT_EQ(Game.Get<ISkillResolver>().GetSkill("offline_time"), 12 * 3'600'000);
    EXPECT_FALSE(Shows("Director/Available"));
    EXPECT_EQ(Text("Director/Current/Limit"), "12h 0m");
}

TEST_F(WelcomeBack, TheBetterDirectorIsOfferedAtWhatHeWouldHaveEarnedInTheCurrentOnesPlace) {
    Begin();
    const auto appoint = [&](const char* director) {
        Run("addStaff", "user", {{"staffId", director}});
        SetStaff(Game.Get<ICommandHandler>(), director, nullptr);
    };
    // Both add to the income, and the one on offer keeps the hospital earning longer.
    appoint("director_ingrid");
    ReturnAfter(1h);
    // A forecast made with the first director at work. The second is then appointed and the same
    // hour passes, and what he really earns has to match it.
    const auto offered = Text("Available/Money");
    EXPECT_EQ(GainFrom("Close"), 0);

    appoint("director_augustus");
    const auto income = ReturnAfter(1h);
    EXPECT_EQ(offered, Game.Get<MoneyShortener>().Shorten(income));
}

} // namespace
} // namespace wardwell
