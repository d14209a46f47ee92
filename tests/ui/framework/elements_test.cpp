/*
 * Tries single UI parts in a running headless game: price and offer buttons, ads, timers, canvas
 * scaling, smiles and swiped pages. Each test calls Launch, adds a part to an empty popup, acts
 * through the simulated screen and checks what is shown, paid, logged or reported. Most of the
 * tests count callbacks in Clicks, which starts at zero for each test. Game time passes only when
 * a test plays it, so the durations are part of what is checked.
 */
#include <gmock/gmock.h>

#include "app/util/scene_object_instantiator.h"
#include "app/util/timers.h"
#include "base/field_reader.h"
#include "base/json.h"
#include "config/configs.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/picture.h"
#include "engine/canvas/rect.h"
#include "engine/pictures/sprite_library.h"
#include "engine/scene/scene.h"
#include "model/notifications/notification_interfaces.h"
#include "model/wallet/wallet.h"
#include "support/game/test_game.h"
#include "ui/elements/buttons/price_buttons.h"
#include "ui/elements/buttons/universal_offer_button.h"
#include "ui/elements/display/happiness.h"
#include "ui/elements/scrolling/nested_scrolling.h"
#include "ui/elements/scrolling/swipe_view.h"
#include "ui/framework/canvas_setup.h"
#include "ui/framework/windows_manager.h"

namespace wardwell {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

/// A game with an empty window to try the parts in.
struct Elements : testing::Test {
    // Must come before Add, SetMoney or anything else that needs the window or the services. It is
    // not part of the fixture's construction, so a test can script the ads beforehand.
    void Launch() {
        Game.Launch().SkipDialogs();
        Window = Game.Get<ISceneObjectInstantiator>().Instantiate("UI/Parts/Popup", nullptr);
    }
    template <class T>
    T& Add(const std::string& part) {
        auto& made = Game.Get<ISceneObjectInstantiator>().InstantiateWithComponent<T>("UI/Parts/" + part,
                                                                                      Window->Search("Body"));
        Game.Play(.3s);
        return made;
    }
    // The offer must exist in the shipped table, as the result of Find is dereferenced unchecked.
    UIButtonUniversalOffer& Sell(const char* offerId) {
        auto& button = Add<UIButtonUniversalOffer>("OfferButton");
        button.SetContent(*Configs().ShopOfferTable().Find(offerId), [this] { ++Clicks; });
        return button;
    }
    // Notifications are fired at once, so that listeners know the new amount before the test's
    // next line.
    void SetMoney(const char* moneyId, int amount) {
        Game.Get<Wallet>().Set(moneyId, amount);
        Game.Get<INotificationCenter>().FireAll();
    }
    ButtonPriceDTO Price(const char* moneyId, int amount) { return {Configs().MoneyTable().Find(moneyId), amount}; }
    const IConfigManager& Configs() { return Game.Get<IConfigManager>(); }
    bool Shows(const char* name) { return Game.Screen().Find(name); }
    // Unlike Shows, which looks only at the present moment, this plays on for up to 15 seconds of
    // game time until the object is there.
    bool Appears(const char* name) {
        return Game.PlayUntil([&] { return Shows(name); }, 15s);
    }
    // A reference to the live script: what a test assigns to it governs the ads from then on.
    LocalAdMediation::Script& Ads() { return Game.Outside().LocalAds().Scripted(); }

    TestGame Game;
    Handle<SceneObject> Window;
    int Clicks = 0;
};

TEST_F(Elements, APriceInCoinsFollowsTheWalletAndOneInGoldIsAlwaysOpen) {
    Launch();
    auto& button = Add<UIButtonPrice>("PriceButton");
    const auto controller = Game.Get<ButtonPriceController::IFactory>().Create(button, [this] { ++Clicks; });
    controller->SetData(Price("coins", 1500));
    EXPECT_THAT(Game.Screen().Texts(button), ElementsAre("1.5K"));
    // Clicks adds up over the cases. At a price of 1500, 1499 coins do nothing, 1500 make the
    // first click, and with 0 the count stays at 1.
    for (const auto& [coins, clicks] : {std::pair{1499, 0}, {1500, 1}, {0, 1}}) {
        SetMoney("coins", coins);
        Game.Screen().Tap(button);
        EXPECT_EQ(Clicks, clicks) << coins;
    }

    // Gold is different: with none in the wallet, a price of 5 still lets the tap through to the
    // callback.
    SetMoney("gold", 0);
    controller->SetData(Price("gold", 5));
    Game.Screen().Tap(button);
    EXPECT_EQ(Clicks, 2);
    EXPECT_EQ(button.Object().GetInChildren<Picture>()->GetSprite(),
              Game.Get<SpriteLibrary>().Find("Icons/Money/Gold"));

    // The controller outlives its button here. A change of the wallet afterwards must not make it
    // reach for the destroyed object and log an error.
    Window->Destroy();
    SetMoney("gold", 1);
    EXPECT_THAT(Game.Logged.Errors, IsEmpty());
}

TEST_F(Elements, AHeldButtonRepeatsEverFasterUntilTheMoneyRunsOut) {
    Launch();
    auto& button = Add<UIButtonPriceHold>("PriceHoldButton");
    int coins = 1000;
    SetMoney("coins", coins);
    // Each click pays 10 coins from within the callback, so the button has to notice the new
    // amount while it is still held.
    const auto controller = Game.Get<ButtonPriceController::IFactory>().Create(button, [&] {
        ++Clicks;
        SetMoney("coins", coins -= 10);
    });
    controller->SetData(Price("coins", 10));
    // The half second after the release would show up as extra clicks if the button went on
    // repeating.
    const auto clicksIn = [&](float seconds) {
        Clicks = 0;
        Game.Screen().Hold(button, seconds);
        Game.Play(.5s);
        return Clicks;
    };

    EXPECT_EQ(clicksIn(.3f), 1);
    // The rate rises: the second up to 1.3 s adds about 6 clicks, and the next one about 11. The
    // tolerances leave room for frame timing.
    EXPECT_NEAR(clicksIn(1.3f), 7, 1);
    EXPECT_NEAR(clicksIn(2.3f), 18, 2);
    // From 35 coins three clicks leave 25, 15 and 5, and 5 no longer pays for a fourth.
    SetMoney("coins", coins = 35);
    EXPECT_EQ(clicksIn(2), 3);
    EXPECT_FALSE(button.IsPressed());
}

TEST_F(Elements, AnOfferInGoldProposesAPackUntilThePlayerCanPay) {
    Launch();
    auto& button = Sell("hire_okafor");
    // The offer costs 60 gold. One less brings up the popup without a click, and exactly 60 buys
    // it and leaves 0.
    SetMoney("gold", 59);
    Game.Screen().Tap(button);
    EXPECT_TRUE(Shows("UIPopupLackGold"));
    EXPECT_EQ(Clicks, 0);
    const auto events = Game.Outside().ReportedEvents("hard_popup");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["item_id"], "buy/doctor/okafor");

    Game.Screen().PressBack();
    SetMoney("gold", 60);
    Game.Screen().Tap(button);
    EXPECT_EQ(Clicks, 1);
    EXPECT_EQ(Game.Get<Wallet>().Amount("gold"), 0);
}

// An id without a second word must give "buy/intern", with no further slash, unlike
// "buy/doctor/okafor" above. The test relies on the new game holding less than 500 gold, since it
// does not set the wallet.
TEST_F(Elements, AStaffIdOfOneWordIsReportedAsItIs) {
    Launch();
    const auto offer =
        ReadJson<ShopOfferConfig>(ParseJson(R"({"price": {"shopOfferPriceMoney": {"moneyId": "gold", "amount": "500"}},
                               "reward": [{"shopOfferRewardStaff": {"staffId": "intern"}}]})"));
    auto& button = Add<UIButtonUniversalOffer>("OfferButton");
    button.SetContent(offer, {});
    Game.Screen().Tap(button);
    EXPECT_TRUE(Shows("UIPopupLackGold"));
    EXPECT_EQ(Game.Outside().ReportedEvents("hard_popup").at(0)["item_id"], "buy/intern");
}

TEST_F(Elements, AWatchedAdPaysEvenWhenItsWindowHasGone) {
    Launch();
    const auto& wallet = Game.Get<Wallet>();
    // A copy of the gold pack gets the price of an ad offer, so watching the ad should pay out
    // gold that the wallet can show.
    ShopOfferConfig goldForAnAd = *Configs().ShopOfferTable().Find("pack_hard_1");
    goldForAnAd.Price = Configs().ShopOfferTable().Find("visit_mayor_ads")->Price;
    auto& button = Add<UIButtonUniversalOffer>("OfferButton");
    button.SetContent(goldForAnAd, [this] { ++Clicks; });
    // Clicks is 1 after both rounds. In the first the callback runs; in the second the window goes
    // while the ad plays, so the gold still arrives but the callback does not run again.
    for (const bool windowStays : {true, false}) {
        const BigInteger before = wallet.Amount("gold");
        Game.Screen().Tap(button);
        ASSERT_TRUE(Appears("UIAdPlaceholder"));
        EXPECT_FALSE(Game.Screen().Reaches(button));
        if (!windowStays) Window->Destroy();
        Game.Play(6s);
        EXPECT_FALSE(Shows("UIAdPlaceholder"));
        EXPECT_GT(wallet.Amount("gold"), before);
        EXPECT_EQ(Clicks, 1);
    }
    EXPECT_THAT(Game.Logged.Errors, IsEmpty());
}

TEST_F(Elements, AFailedAdPaysNothingAndOnlyTheNetworksFaultsAreShown) {
    // Set before the launch, so that an ad loaded during the start fails as well.
    Ads().FailToLoad = true;
    Launch();
    auto& button = Sell("visit_mayor_ads");
    // Waits for the log line that names the failure, checks whether the error popup is up, and
    // closes it if so. The button must be reachable afterwards, which proves that no waiting
    // window is left and that the next attempt can begin.
    const auto expectFailure = [&](const char* logLine, bool isShown) {
        // Without this, a line from an earlier failure could end the wait at once.
        Game.Logged.Lines.clear();
        ASSERT_TRUE(Game.PlayUntil([&] { return std::ranges::count(Game.Logged.Lines, logLine) > 0; })) << logLine;
        Game.Play(.3s);
        EXPECT_EQ(Shows("UiPopupVideoError"), isShown) << logLine;
        if (isShown) Game.Screen().Tap("UiPopupVideoError/Ok");
        EXPECT_TRUE(Game.Screen().Reaches(button)) << logLine;
    };
    const auto touch = [&](const char* target) {
        ASSERT_TRUE(Appears(target));
        Game.Play(.3s);
        for (const auto phase : {TouchPhase::Down, TouchPhase::Up})
            Game.Screen().Touch(phase, Game.Screen().PointOf(target));
    };

    // Four ways to fail follow. Two are the player's own doing, cancelling the wait and closing
    // the ad, and show no error. The timeout and the failed display do show one.
    Game.Screen().Tap(button);
    touch("UiPopupWaiting/Close");
    expectFailure("User cancelled!", false);

    Game.Screen().Tap(button);
    expectFailure("Video Loading Timeout!", true);

    // Assigning a whole script also puts FailToLoad back to its default, so the ad now loads and
    // fails only when it is to be displayed.
    Ads() = {.FailToDisplay = true};
    touch("OfferButton");
    expectFailure("Video failed to display!", true);

    Ads() = {};
    Game.Screen().Tap(button);
    touch("UIAdPlaceholder/Close");
    expectFailure("No reward from ads!", false);
    EXPECT_EQ(Clicks, 0);
}

TEST_F(Elements, TheBackKeyLeavesAnAdButNotTheWindowBeneathIt) {
    Launch();
    Game.Screen().Tap(Sell("visit_mayor_ads"));
    ASSERT_TRUE(Appears("UIAdPlaceholder"));
    // The popup opens while the ad is up, so the back key has two windows it could close. It must
    // take the ad alone, and must not ask to leave the game either.
    Game.Get<UIWindowsManager>().ShowRateUsPopup({}, {});
    Game.Screen().PressBack();
    // Long enough for an ad to run to its end, as in the test of the watched ad. That Clicks is
    // still 0 shows that leaving early earned nothing.
    Game.Play(6s);
    EXPECT_TRUE(Shows("UIPopupRateUs"));
    EXPECT_FALSE(Shows("UIAdPlaceholder") || Shows("UIPopupExit"));
    EXPECT_EQ(Clicks, 0);
}

TEST_F(Elements, AFreeAdButtonSucceedsAtOnce) {
    Launch();
    auto& button = Add<UIButtonAds>("AdButton");
    const auto controller = Game.Get<ButtonAdsController::IFactory>().Create(
        button, [this](bool success) { Clicks += success; }, "gift", /*free=*/true);
    Game.Screen().Tap(button);
    EXPECT_EQ(Clicks, 1);
    EXPECT_THAT(Game.Screen().Texts(button), ElementsAre("Free"));
}

TEST_F(Elements, AButtonsLifetimeRestsWhileItIsHidden) {
    Launch();
    auto& object = Game.Get<Scene>().Create("Icon", Window.Get());
    object.Add<Button>();
    auto made = Game.Services().Instantiate<UIButtonIcon>();
    made->SetLifetime(2, [this] { ++Clicks; });
    object.Attach(std::move(made));
    // The lifetime is 2 seconds and each step plays 1.5. Shown, it has used 1.5; hidden, it uses
    // nothing; shown again, it passes 2 and fires. The last step proves that it fires only once.
    // The second value of each pair is the count expected.
    for (const auto& [shown, ignored] : {std::pair{true, 0}, {false, 0}, {true, 1}, {true, 1}}) {
        object.SetActive(shown);
        Game.Play(1.5s);
        EXPECT_EQ(Clicks, ignored);
    }
}

TEST_F(Elements, AWaitForFramesCountsTheFrameThatItBeginsIn) {
    Launch();
    auto& button = Add<UISimpleButton>("Button");
    const auto frame = [&] { return button.Time().Frame; };
    // The current frame counts as the first, so waiting for 0 or 1 frames ends in the same frame
    // and waiting for 2 ends one frame later. A result of -1 would mean that the callback never
    // ran.
    for (const auto& [frames, later] : {std::pair{0, 0}, {1, 0}, {2, 1}}) {
        auto begun = frame();
        int waited = -1;
        button.OnClick = [&, count = frames] {
            // Read again inside the click, because the tap itself may let frames pass before the
            // handler runs.
            begun = frame();
            Game.Get<ITimers>().WaitForFrames(count, [&] { waited = static_cast<int>(frame() - begun); });
        };
        Game.Screen().Tap(button);
        Game.Frames(3);
        EXPECT_EQ(waited, later) << frames;
    }
}

TEST_F(Elements, AScaleMapTakesTheFirstOfTheNearestScreenShapes) {
    Launch();
    auto& canvas = Window->Require<Canvas>();
    canvas.ScaleMode = Canvas::Scaling::MatchWidthOrHeight;
    auto map = std::make_unique<CanvasScaleMap>();
    // Each entry is a width, a height and a match value. On a screen of 540 by 960, a ratio of
    // 0.5625, the shapes 1:2 and 2:4 are equally near and 3:4 is further off. The tie goes to the
    // entry listed first, hence .25.
    map->Matchs = {{3, 4, 1}, {1, 2, .25f}, {2, 4, .5f}};
    Window->Attach(std::move(map));
    EXPECT_EQ(canvas.Match, .25f);
}

TEST_F(Elements, ASmileCountsTheThresholdsReached) {
    Launch();
    auto& smile = Add<UISmile>("Smile");
    // A value set before Setup has no thresholds to be measured against, and must throw.
    EXPECT_THROW(smile.SetHappinessValue(0), Error);

    HappinessThresholdConfig config;
    config.HappinessThresholds = {2, 4, 6};
    smile.Setup(&config);
    struct Case {
        bool Inverted;
        float Value;
        std::string Face;
    };
    // A threshold counts as reached at its exact value: 1.9 reaches none and is "Bad", 2 reaches
    // one and is "Fair", 9 reaches all three and is "Good". Inverted, the faces run the other way.
    for (const auto& [inverted, value, face] : std::vector<Case>{{false, 1.9f, "Bad"},
                                                                 {false, 2, "Fair"},
                                                                 {false, 9, "Good"},
                                                                 {true, 0, "Good"},
                                                                 {true, 2, "Fair"},
                                                                 {true, 9, "Bad"}}) {
        // Changed after Setup, which was given a pointer: the smile has to read the flag anew for
        // each value, and the config has to live as long as the smile uses it.
        config.InvertedProgression = inverted;
        smile.SetHappinessValue(value);
        EXPECT_EQ(smile.Object().Require<Picture>().GetSprite(), Game.Get<SpriteLibrary>().Find("Icons/Faces/" + face))
            << value;
    }
}

TEST_F(Elements, AListOnAPageScrollsItselfAndLeavesSwipesToThePages) {
    Launch();
    auto& scene = Game.Get<Scene>();
    auto& strip = scene.Create("Pages", Window.Get());
    auto& pages = strip.Add<UISwipeView>();
    for (int page = 0; page < 3; ++page) {
        auto& list = scene.Create("Page", &strip);
        // The padding makes the content far taller than the screen, so each list has room to
        // scroll vertically.
        Rect::Of(scene.Create("Content", &list)).Padding.Top = 5000;
        list.Add<ScrollViewWithParents>();
    }
    const auto changes = pages.AddPageChangedHandler([this] { ++Clicks; });
    // Index 7 lies beyond the three pages; the cases below begin on the last one, index 2.
    pages.Initialize(7, 3);
    const Vec2 middle(270, 480);

    struct Case {
        Vec2 Drag;
        int Page, Changes;
    };
    // Each drag starts from the page where the one before ended. Dragging left on the last page
    // changes nothing, 100 to the right is too short, and 120 turns to page 1. The diagonal drag
    // does not turn the page, though it goes 200 sideways.
    for (const auto& [drag, page, changed] :
         std::vector<Case>{{{-200, 0}, 2, 0}, {{100, 0}, 2, 0}, {{120, 10}, 1, 1}, {{200, 200}, 1, 0}}) {
        Clicks = 0;
        Game.Screen().Drag(middle, drag);
        Game.Play(.6s);
        EXPECT_EQ(pages.CurrentPageIndex(), page);
        EXPECT_EQ(Clicks, changed);
        EXPECT_NEAR(Game.Screen().PointOf(*strip.Children()[static_cast<std::size_t>(page)]).x, middle.x, 1);
    }
    // The diagonal drag went to the list of page 1 instead, which is no longer at its starting
    // position.
    EXPECT_LT(strip.Children()[1]->Require<ScrollView>().VerticalPosition(), 1);
}

} // namespace

} // namespace wardwell
