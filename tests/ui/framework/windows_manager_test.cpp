/*
 * Drives the window manager of a launched game and checks which popups stand, which are stacked,
 * refused or closed, and what the back key does to them. The fixture launches the game, skips its
 * dialogs and clears the camera target before the test body runs. Tests open windows on the
 * manager and answer them with taps or the back key. Callbacks handed to popups write to one
 * shared list, which shows which answers came and in what order. Boost offers are watched through
 * a HUD of the test's own, which has to be set before the offers are made.
 */
#include "ui/framework/windows_manager.h"

#include <gmock/gmock.h>

#include "app/clock/clock_service.h"
#include "base/field_reader.h"
#include "base/json.h"
#include "commands/actions/command_handler.h"
#include "config/configs.h"
#include "engine/scene/scene.h"
#include "engine/templates/template_fields.h"
#include "model/game/user_entity.h"
#include "model/rooms/cabinet_entity.h"
#include "model/rooms/room_container.h"
#include "model/wallet/wallet.h"
#include "platform/application.h"
#include "support/game/test_game.h"
#include "ui/framework/trigger_open_management_window.h"
#include "world/camera/camera_service.h"

namespace wardwell {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Keeps the boost buttons that it is asked for.
struct ListingHud final : IHud {
    // The types asked for since the last clearing, in order and with repeats, so an offer made
    // twice would show.
    std::vector<std::string> Buttons;

    // Both handlers are dropped, so a test opens or rejects an offer by calling the manager
    // itself.
    void SpawnBoostButton(const std::string& type, BoostHandler, BoostHandler) override { Buttons.push_back(type); }
    void ClearBoostButtons() override { Buttons.clear(); }
};

struct WindowsManager : testing::Test {
    void SetUp() override {
        Game.Launch().SkipDialogs();
        Game.Get<CameraService>().ClearCameraTarget();
    }

    UIWindowsManager& Windows() { return Game.Get<UIWindowsManager>(); }
    bool Shows(const char* name) { return Game.Screen().Find(name); }
    // The callback holds the bare pointer, so the text has to outlive it, as a string literal
    // does.
    std::function<void()> Note(const char* call) {
        return [this, call] { Calls.push_back(call); };
    }
    // Plays 0.3 seconds before the tap, so that a popup shown or uncovered just before has time to
    // settle.
    void Tap(const char* target) {
        Game.Play(.3s);
        Game.Screen().Tap(target);
    }
    ListingHud& ReplaceHud() {
        auto& hud = Game.Get<Scene>().Create("ListingHud").Add<ListingHud>();
        Windows().SetHud(hud);
        return hud;
    }

    TestGame Game;
    std::vector<std::string> Calls;
};

// The rating popup is tracked: a second call adds no window, and the count stays 1 with two error
// popups open, as those are not counted. Closing all windows leaves the errors standing too.
TEST_F(WindowsManager, ReusesTrackedWindowsAndStacksTheOtherPopups) {
    Windows().ShowRateUsPopup({}, {});
    Windows().ShowRateUsPopup({}, {});
    Windows().ShowPopupError("First", "", "OK", "", Note("first"));
    Windows().ShowPopupError("Second", "", "OK", "", Note("second"));
    EXPECT_EQ(Game.Screen().FindAll("UIPopupRateUs").size(), 1u);
    EXPECT_EQ(Windows().OpenWindowsCount(), 1);

    Windows().CloseAllWindows();
    EXPECT_FALSE(Shows("UIPopupRateUs"));
    EXPECT_EQ(Windows().OpenWindowsCount(), 0);

    // The path is the same for both errors. The first tap reaches the later one, which lies on
    // top, and closing it uncovers the earlier.
    Tap("UIPopupError/Ok");
    Tap("UIPopupError/Ok");
    EXPECT_THAT(Calls, ElementsAre("second", "first"));
    EXPECT_FALSE(Shows("UIPopupError"));
}

// One press closes both popups and calls none of their callbacks. The exit popup comes only on a
// press that finds nothing else open, and a further press takes it away.
TEST_F(WindowsManager, TheBackKeyClosesEverythingUnconfirmedAndOnlyThenAsksToLeave) {
    Windows().ShowRateUsPopup(Note("decline"), Note("accept"));
    Windows().ShowPopupWaiting(Note("cancel"));
    Game.Screen().PressBack();
    EXPECT_FALSE(Shows("UIPopupRateUs") || Shows("UiPopupWaiting") || Shows("UIPopupExit"));

    Windows().ShowPopupVideoError(Note("retry"), "");
    Game.Screen().PressBack();
    EXPECT_FALSE(Shows("UiPopupVideoError") || Shows("UIPopupExit"));
    EXPECT_THAT(Calls, IsEmpty());

    Game.Screen().PressBack();
    EXPECT_TRUE(Shows("UIPopupExit"));
    Game.Screen().PressBack();
    EXPECT_FALSE(Shows("UIPopupExit"));
}

TEST_F(WindowsManager, LeavingFromTheExitPopupSaves) {
    Game.Get<Wallet>().Set("gold", 4321);
    Game.Screen().PressBack();
    Tap("UIPopupExit/No");
    EXPECT_FALSE(Game.Outside().App().IsQuitRequested());
    Game.Screen().PressBack();
    Tap("UIPopupExit/Yes");
    ASSERT_TRUE(Game.Outside().App().IsQuitRequested());

    // The gold was set straight in the wallet before leaving, so finding it after a relaunch shows
    // that it was stored.
    Game.Relaunch();
    EXPECT_EQ(Game.Get<Wallet>().Amount("gold"), 4321);
}

// The object is destroyed without the manager being told. Within 3 seconds it has to notice, bring
// its count back to 0 and log one error, not one for each frame.
TEST_F(WindowsManager, AWindowThatVanishesIsReportedOnce) {
    Windows().ShowRateUsPopup({}, {});
    Game.Screen().Get("UIPopupRateUs").Destroy();
    Game.Play(3s);
    EXPECT_EQ(Windows().OpenWindowsCount(), 0);
    EXPECT_THAT(Game.Logged.Errors, ElementsAre(HasSubstr("destroyed without OnClose")));
    EXPECT_EQ(Game.Outside().ReportedEvents("LoggerError").size(), 1u);
}

TEST_F(WindowsManager, ATapOrTheBackKeyAdvancesADialogWhileTheHudStaysHidden) {
    struct CountingHud final : IHud {
        int Appearances = 0;
        void SpawnBoostButton(const std::string&, BoostHandler, BoostHandler) override {}
        void ClearBoostButtons() override {}
        // Counts a HUD that comes on between two replicas even if it is hidden again by the time
        // of a check.
        void OnEnable() override { ++Appearances; }
    };
    auto& hud = Game.Get<Scene>().Create("CountingHud").Add<CountingHud>();
    Windows().SetHud(hud);
    const auto& configs = Game.Get<IConfigManager>();
    const auto& lines = configs.DialogTable().Find("welcome")->Replicas;
    Game.Get<UserEntity>().SetDialogId("welcome");
    Game.Frames(2);
    // Counting starts with the dialog already on the screen, so that appearances during the setup
    // do not matter.
    hud.Appearances = 0;

    EXPECT_EQ(Game.Screen().Text("Replica"), configs.Localize(lines[0].LocalizationId));
    Tap("UIWindowTutorDialog/Screen");
    EXPECT_EQ(Game.Screen().Text("Replica"), configs.Localize(lines[1].LocalizationId));
    Game.Screen().PressBack();
    EXPECT_EQ(Game.Screen().Text("Replica"), configs.Localize(lines[2].LocalizationId));
    EXPECT_EQ(hud.Appearances, 0);

    Game.Screen().PressBack();
    EXPECT_FALSE(Shows("UIWindowTutorDialog") || Shows("UIPopupExit"));
    EXPECT_TRUE(Game.PlayUntil([&] { return hud.Running(); }));
}

// Leaving by the back key frees the clock and calls no answer: the list is still empty after the
// second dialog has been opened.
TEST_F(WindowsManager, TheTermsHoldTheClockUntilTheyAreAgreedToOrLeft) {
    const auto answer = [this](bool consented) { Calls.push_back(consented ? "yes" : "no"); };
    Windows().ShowGDPRDialog(answer);
    Game.Screen().PressBack();
    EXPECT_FALSE(Game.Get<ClockService>().IsPaused());

    Windows().ShowGDPRDialog(answer);
    // Agree is a switch. The first Continue does nothing without it, two taps on Agree cancel out,
    // so the second Continue does nothing either, and the third Agree readies the dialog for the
    // last Continue.
    for (const char* target : {"Continue", "Agree", "Agree", "Continue", "Agree"}) Tap(target);
    EXPECT_TRUE(Game.Get<ClockService>().IsPaused());
    EXPECT_THAT(Calls, IsEmpty());
    Tap("Continue");
    EXPECT_FALSE(Game.Get<ClockService>().IsPaused());
    EXPECT_THAT(Calls, ElementsAre("yes"));
}

TEST_F(WindowsManager, OnlyAnAcceptedRatingOfFiveOpensTheStore) {
    // Answers how many URLs have been opened since the test began, not by this rating alone.
    const auto rate = [this](std::initializer_list<const char*> taps) {
        Windows().ShowRateUsPopup(Note("decline"), Note("accept"));
        for (const char* target : taps) Tap(target);
        return Game.Outside().OpenedUrls().size();
    };
    // The last star tapped counts, so 5 and then 2 is a rating of 2.
    EXPECT_EQ(rate({"Star5", "Star2", "Accept"}), 0u);
    EXPECT_EQ(rate({"Star5", "UIPopupRateUs/Close"}), 0u);
    EXPECT_EQ(rate({"Star5", "Accept"}), 1u);
    EXPECT_THAT(Calls, ElementsAre("accept", "decline", "accept"));
}

TEST_F(WindowsManager, APackShowsItsAmountInFullAndACouponShortensIt) {
    Windows().ShowPopupHardCurrencyReward(1500, nullptr);
    Windows().ShowPopupCompensation(1500, true);
    EXPECT_THAT(Game.Screen().Texts("UIPopupHardCurrencyReward/Reward"), ElementsAre("1500"));
    EXPECT_THAT(Game.Screen().Texts("UIPopupCompensation/Reward"), ElementsAre("1.5K"));
    EXPECT_TRUE(Shows("UIPopupCompensation/Hard"));
}

TEST_F(WindowsManager, QueuesOneOrdinaryBoostBesideTheBottlenecksAndRestsAnIgnoredOne) {
    auto& hud = ReplaceHud();
    const auto offer = [&](std::initializer_list<const char*> types) {
        hud.Buttons.clear();
        for (const char* type : types)
            Windows().TryShowBoostPopup(Game.Get<RoomContainer>().TryFindCabinetByCabinetType(type), {}, {}, false);
        return hud.Buttons;
    };
    // Research takes the one ordinary place, so marketing is refused. Checkup and reception go in
    // beside it, but the repeated checkup gets no second button.
    EXPECT_THAT(offer({"research", "marketing", "checkup", "checkup", "reception"}),
                ElementsAre("research", "checkup", "reception"));

    // Rejecting research frees the ordinary place and makes research itself wait, so marketing
    // gets the button.
    Windows().HandleRejectBoost("research");
    EXPECT_THAT(offer({"research", "marketing"}), ElementsAre("marketing"));

    // With the queue emptied, only its rest can still keep research out.
    Windows().ClearBoosts();
    EXPECT_THAT(offer({"research"}), IsEmpty());
    // With the delay as the time scale, one second of play is worth the whole delay, and 1.1
    // seconds outlast it whatever the tables say.
    Game.Get<Scene>().SetTimeScale(
        static_cast<float>(Game.Get<IConfigManager>().Constant().RightMidPanelNotificationsDelay));
    Game.Play(1.1s);
    EXPECT_THAT(offer({"research"}), ElementsAre("research"));
}

TEST_F(WindowsManager, OnlyOneBoostPopupStandsAndItsOfferLastsUntilItCloses) {
    auto& hud = ReplaceHud();
    const auto offer = [&](const char* type) {
        Windows().TryShowBoostPopup(Game.Get<RoomContainer>().TryFindCabinetByCabinetType(type), {}, {}, false);
    };
    offer("checkup");
    offer("reception");
    Windows().HandleOpenBoostPopupWindow("checkup");
    Windows().HandleOpenBoostPopupWindow("reception");
    EXPECT_THAT(Game.Logged.Errors, ElementsAre("There should be no window"));
    EXPECT_EQ(Windows().OpenWindowsCount(), 1);

    // Checkup gets no button while its popup stands. Reception does, so its refused opening has
    // used up the first offer. Closing the popup lets checkup be offered again, hence the order.
    hud.Buttons.clear();
    offer("checkup");
    offer("reception");
    Windows().CloseAllWindows();
    offer("checkup");
    EXPECT_THAT(hud.Buttons, ElementsAre("reception", "checkup"));
}

TEST_F(WindowsManager, TheBuildingSpotNeverOffersWhatIsBuiltAlready) {
    auto made = Game.Services().Instantiate<TriggerOpenManagementWindow>();
    auto& spot = *made;
    ReadContext context;
    ReadValue(ParseJson(R"({"mode": "BuyRoom"})"), spot, context);
    // Attaching moves the pointer into the scene, so the steps after it use the reference taken
    // before.
    Game.Get<Scene>().Create("Spot").Attach(std::move(made));
    Game.Frames();
    spot.OnEntityClicked();
    Game.Screen().Get("UIPopupBuildDepartment").Require<UIWindowBase>().Close();

    Game.Get<ICommandHandler>().BuyRoom("xray_site");
    // Buying only starts the construction, so the test plays on until the room itself exists.
    ASSERT_TRUE(Game.PlayUntil([&] { return Game.Get<RoomContainer>().ContainsCabinet("xray"); }, 120s));
    spot.OnEntityClicked();
    EXPECT_FALSE(Shows("UIPopupBuildDepartment"));
}

} // namespace

} // namespace wardwell
