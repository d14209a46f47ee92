/*
 * Plays the management office, the location window and the moving popup by taps, and checks what
 * they show, what they sell and when their buttons can be used. The fixture begins the game before
 * the test body, and its helpers scroll, tap and measure what a tap took from the wallet. Scripted
 * commands change money, rooms, effects and quests before a page opens or while it stands. One
 * variant of the fixture runs over a copy of the content with a changed table. Two tests need no
 * game and check plain calculations.
 */
#include "app/util/notification_listener.h"
#include "base/json.h"
#include "config/places/location_configs.h"
#include "engine/canvas/label.h"
#include "engine/canvas/rect.h"
#include "engine/controls/scroll_view.h"
#include "model/player/location_entity.h"
#include "model/rooms/cabinet_entity.h"
#include "model/rooms/frame_entity.h"
#include "model/rooms/room_container.h"
#include "model/wallet/wallet.h"
#include "platform/files.h"
#include "platform/settings_store.h"
#include "support/base/paths.h"
#include "support/game/listener_census.h"
#include "support/game/scripted_game.h"
#include "ui/elements/buttons/button_base.h"
#include "ui/elements/buttons/button_price_controller.h"
#include "ui/framework/windows_manager.h"
#include "ui/windows/management/buy_room/scroll_utils.h"
#include "ui/windows/management/statistics/hospital_figures.h"

namespace wardwell {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::SizeIs;

// The inherited constructors let a derived fixture start the game with other options, such as
// another content folder.
struct Office : ScriptedGame {
    using ScriptedGame::ScriptedGame;
    void SetUp() override { Begin(); }

    void SetMoney(const char* moneyId, std::int64_t amount) {
        Run("setMoney", "user", {{"moneyId", moneyId}, {"amount", std::to_string(amount)}});
    }
    /// What a tap took from the wallet. What the patients paid meanwhile is left out.
    BigInteger PaidFor(const std::string& path, const char* moneyId = "coins") {
        // Income raises the earned and the held amount alike and cancels out. With 6000 earned and
        // 5000 held, 1000 has been spent. After a purchase for 500 and an income of 200, 6200 less
        // 4700 makes 1500, so the tap took 500.
        const auto spent = [&] {
            return Game.Get<Wallet>().AmountEarned(moneyId) - Game.Get<Wallet>().Amount(moneyId);
        };
        const auto before = spent();
        ScrollAndTap(path);
        return spent() - before;
    }
    // Scrolls only if a tap would not reach the target, so a list that is already in place stays
    // where it is.
    void ScrollAndTap(const std::string& path) {
        Game.Screen().Wait(.3f);
        if (!Game.Screen().Reaches(path)) Game.Screen().ScrollTo(path);
        Tap(path);
    }
    // Not for the Statistics tab itself: its page is the one that opens first, and an open tab has
    // no button to tap.
    void OpenTab(const std::string& tab) {
        Tap("UIHud/Statistics");
        Tap(tab + "Tab/Button");
    }
    // Checks as well that no other window was left open behind the office.
    void CloseOffice() {
        Tap("UIWindowManagement/Header/Close");
        EXPECT_EQ(Windows().OpenWindowsCount(), 0);
    }

    bool Enabled(const std::string& path) { return Game.Screen().Get(path).Require<UIButtonBase>().IsInteractable(); }
    std::string Text(const std::string& path) { return Game.Screen().Text(path); }
    // Keeps the order in which the screen finds the objects, which the tests of the ranking
    // compare.
    std::vector<std::string> AllTexts(const std::string& path) {
        std::vector<std::string> texts;
        for (auto* object : Game.Screen().FindAll(path)) texts.push_back(Game.Screen().Text(*object));
        return texts;
    }
    UIWindowsManager& Windows() { return Game.Get<UIWindowsManager>(); }
    RoomContainer& Rooms() { return Game.Get<RoomContainer>(); }
    // The room has to exist, as the result of the search is used at once. Levels count from 0, one
    // less than the cards show: research at 1 reads "Level 2".
    int Level(const char* type) { return Rooms().TryFindCabinetByCabinetType(type)->AbsoluteLevel(); }
    const std::string& Location() { return Game.Get<LocationEntity>().Config()->Key; }
};

// The halves 2.5 and 3.5, taken to even, are 2 and 4, which with the other group's 2 average to 2
// and 3. An empty group counts as 0 and keeps its share: nothing and 4 make 2, not 4.
TEST(HospitalFigures, TheAverageQueueRoundsHalvesToEvenAndHasNoGapForAnEmptyGroup) {
    EXPECT_EQ(HospitalFigures::AverageQueue({2}, {2, 3}), 2);
    EXPECT_EQ(HospitalFigures::AverageQueue({2}, {3, 4}), 3);
    EXPECT_EQ(HospitalFigures::AverageQueue({}, {4}), 2);
    EXPECT_EQ(HospitalFigures::AverageQueue({}, {}), 0);
}

TEST(UIRectUtils, TellsWhereAnotherRectangleLies) {
    using enum UIRectUtils::RectPlacement;
    // The offsets move a copy of this square, with y growing upwards. Moved by 9 it still overlaps
    // by 1, and by 11 it lies clear above. Moved by exactly 10 it only touches the edge, which is
    // neither an overlap nor higher, and a move to the side has no name either.
    const Area view{{0, 0}, {10, 10}};
    for (const auto& [offset, expected] : {std::pair{Vec2(0, 9), Center},
                                           {{0, 11}, Higher},
                                           {{0, -11}, Lower},
                                           {{0, 10}, Unknown},
                                           {{12, 0}, Unknown}}) {
        auto placement = Unknown;
        EXPECT_EQ(UIRectUtils::Overlaps(view, view.Moved(offset), placement), expected == Center);
        EXPECT_EQ(placement, expected);
    }
}

TEST_F(Office, EachTabReplacesThePageAndTheLastOneLeavesNoListenerBehind) {
    Game.Play(1s);
    // The census has to be bound before the first window opens, or listeners made earlier would
    // escape it. The factories are bound again after it, so that what they make from here on goes
    // through the census.
    Game.Services().Bind<ListenerCensus, INotificationCenterListener>();
    Game.Services().Bind<NotificationListenerFactory, INotificationListenerFactory>();
    Game.Services().Bind<ButtonPriceControllerFactory, ButtonPriceController::IFactory>();
    auto& census = Game.Get<ListenerCensus>();
    // The census is narrowed to the senders that matter here, so that listeners to the rest of the
    // game do not keep the list filled.
    census.Watched = {Game.Get<Wallet>().SenderId(), Rooms().SenderId(), Game.Get<LocationEntity>().SenderId(),
                      Rooms().TryFindCabinetByCabinetType("research")->SenderId(),
                      Rooms().TryFindCabinetByCabinetType("marketing")->SenderId()};
    const auto& listeners = census.Listeners;

    Tap("UIHud/Build");
    EXPECT_THAT(Game.Screen().FindAll("Tabs/Button"), SizeIs(3));
    EXPECT_FALSE(Shows("Tabs/Open"));
    const std::vector<std::pair<std::string, std::string>> pages{
        {"IllnessTab", "ResearchCard"}, {"StatisticsTab", "HospitalFigures"}, {"MarketingTab", "ReputationPanel"}};
    for (const auto& [tab, page] : pages) {
        Tap(tab + "/Button");
        EXPECT_TRUE(Shows(tab + "/Open") && !Shows(tab + "/Button") && !Shows("ConstructionCard")) << tab;
        for (const auto& [otherTab, otherPage] : pages) EXPECT_EQ(Shows(otherPage), otherPage == page) << tab;
        // The statistics page listens to none of these senders. As it is opened between two pages
        // that do, an empty list shows that the page before it has let go.
        EXPECT_EQ(listeners.empty(), page == "HospitalFigures") << tab;
    }
    Tap("IllnessTab/Button");
    // The back key leaves the office open, so it still has to be closed by its own button.
    Game.Screen().PressBack();
    CloseOffice();

    // The location window and the moving popup are opened and left as well, so the last check
    // covers their listeners too.
    Tap("UIHud/Map");
    Tap("UIWindowLocation/Close");
    Windows().ShowMoveToElement();
    Tap("UIPopupMoving/Stay");
    EXPECT_THAT(listeners, testing::IsEmpty());
}

TEST_F(Office, StatisticsRankTheDepartmentsByWhatTheyEarn) {
    Tap("UIHud/Statistics");
    // With a single department the best is marked and no worst. Its income and speed are then the
    // hospital's own, which the next checks compare.
    EXPECT_TRUE(Shows("DepartmentFigures/Best") && !Shows("DepartmentFigures/Worst"));
    EXPECT_EQ(Text("HospitalFigures/Income/Value"), Text("DepartmentFigures/Income/Price"));
    EXPECT_EQ(Text("HospitalFigures/Treatments/Value"), Text("DepartmentFigures/Speed/Value"));
    EXPECT_THAT(Text("HospitalFigures/Parking/Value"), testing::EndsWith("/6"));
    EXPECT_EQ(Text("BestIllness/Value"), "Sniffles");
    CloseOffice();

    // A second department gives the ranking an order, with the better earner first, and lets the
    // worst be marked.
    Run("addCabinet", "user", {{"cabinetId", "xray_1"}});
    Tap("UIHud/Statistics");
    EXPECT_THAT(AllTexts("DepartmentFigures/Name"), ElementsAre("X-Ray", "Family Doctor"));
    EXPECT_TRUE(Shows("DepartmentFigures/Worst"));
    EXPECT_EQ(Text("BestIllness/Value"), "Wobbly Bones");
}

/// A copy of the shipped content.
struct CopiedContent {
    CopiedContent() {
        std::filesystem::copy(SourcePath("content"), Folder.Path(), std::filesystem::copy_options::recursive);
    }
    // Built before the constructor's body copies into it, and kept for as long as the fixture runs
    // over it.
    TempFolder Folder;
};

/// An office over tables in which the family doctor's time boost speeds up what the room is paid for, and not the
/// figures that the game shows, as it was once shipped.
struct OfficeWithAHiddenBoost : CopiedContent, Office {
    // Bases are built in the order in which they are named, so the folder is filled before Office
    // is given its path, and it outlasts Office when the fixture is destroyed. The order of the
    // two bases must stay.
    OfficeWithAHiddenBoost() : Office({.ContentDir = Folder.Path()}) {
        const auto file = Folder.Path() / "Data/Configs/common/effect.json";
        auto effects = ParseJson(ReadFile(file));
        // SetUp runs after the constructor, so the table is already changed when the game begins.
        effects["boost_checkup"].erase("skillsForEarnCalculation");
        WriteFile(file, WriteJson(effects));
    }
};

TEST_F(OfficeWithAHiddenBoost, TheStatisticsRankTheDepartmentsByTheIncomeThatTheyShow) {
    Run("addCabinet", "user", {{"cabinetId", "xray_1"}});
    Run("addEffect", "user", {{"effectId", "boost_checkup"}});
    Tap("UIHud/Statistics");
    EXPECT_THAT(AllTexts("DepartmentFigures/Name"), ElementsAre("X-Ray", "Family Doctor"));
    const auto incomes = AllTexts("DepartmentFigures/Income/Price");
    ASSERT_THAT(incomes, SizeIs(2));
    // Only the amount before the slash is compared, and as a number: as text, 900 would rank above
    // 1200.
    EXPECT_GT(BigInteger::Parse(incomes[0].substr(0, incomes[0].find('/'))),
              BigInteger::Parse(incomes[1].substr(0, incomes[1].find('/'))));
}

TEST_F(Office, TheIllnessPageFollowsTheRoomsAndSellsResearch) {
    OpenTab("Illness");
    EXPECT_THAT(AllTexts("LockedIllnessCard/Name"), ElementsAre("Wobbly Bones", "Green Gills"));
    EXPECT_FALSE(Enabled("ResearchCard/Buy"));
    EXPECT_EQ(Text("ResearchCard/IllnessName"), "+ Green Gills");

    // The room is added while the page is open, and the list of locked illnesses has to shrink
    // without the page being opened again.
    Run("addCabinet", "user", {{"cabinetId", "xray_1"}});
    EXPECT_THAT(AllTexts("LockedIllnessCard/Name"), ElementsAre("Green Gills"));

    SetMoney("coins", 10'000'000'000);
    Tap("ResearchCard/Buy");
    EXPECT_EQ(Level("research"), 1);
    Game.Play(.4s);
    EXPECT_EQ(Text("ResearchCard/Level"), "Level 2");
    EXPECT_FALSE(Shows("LockedIllnessCard"));

    // Research itself is no badge, and the departments are still too low for the new illness.
    auto& card = *Game.Screen().FindAll("IllnessCard").back();
    // The cards share one name. The last one, for the illness just researched, gets its own so
    // that the paths below reach it alone.
    card.SetName("GreenGills");
    EXPECT_THAT(Game.Screen().FindAll("GreenGills/Badges/Red"), SizeIs(2));
    ScrollAndTap("GreenGills/Unfold");
    EXPECT_THAT(AllTexts("GreenGills/Has"), ElementsAre("Yours: 1", "Yours: 1"));
    EXPECT_THAT(Game.Screen().FindAll("GreenGills/NotReady"), SizeIs(2));

    // Three more purchases take research from level 1 to 4, counted from 0, which is its last. The
    // card then offers neither a purchase nor a next level.
    for (int level = 2; level < 5; ++level) {
        ScrollAndTap("ResearchCard/Buy");
        Game.Play(.4s);
    }
    EXPECT_TRUE(Shows("ResearchCard/Max") && !Shows("ResearchCard/Buy") && !Shows("ResearchCard/Next"));
    CloseOffice();
}

TEST_F(Office, MarketingFollowsItsCabinetThroughTheTiers) {
    SetMoney("coins", 1'000'000'000'000);
    OpenTab("Marketing");
    const auto arrivals = Text("Arrivals/Value"), firstCampaign = Text("Reputation/Description");
    EXPECT_EQ(Text("Reputation/Steps"), "0/3");
    for (int tap = 0; tap < 4; ++tap) Tap("Reputation/Buy");
    // The fourth purchase reaches level 5, where the next tier begins: the steps go from 0/3 to
    // 1/3, and the campaign's text and the arrivals change with them.
    EXPECT_EQ(Level("marketing"), 5);
    EXPECT_EQ(Text("Reputation/Steps"), "1/3");
    EXPECT_NE(Text("Arrivals/Value"), arrivals);
    EXPECT_NE(Text("Reputation/Description"), firstCampaign);

    // Holding the button keeps on buying without further taps, up to the last tier.
    Game.Screen().Hold("Reputation/Buy", 4);
    EXPECT_TRUE(Shows("Reputation/Max") && !Shows("Reputation/Bonus"));
    CloseOffice();
}

TEST_F(Office, OnePromoterWorksAtATime) {
    SetMoney("coins", 1'000'000);
    OpenTab("Marketing");
    ScrollAndTap("Promoters/Previous");
    EXPECT_EQ(Text("PromoterCard/Name"), "Prime-Time Paul");
    // One step back and one forward end on the card that the page opened with, which is the one
    // hired.
    ScrollAndTap("Promoters/Next");
    const auto price = BigInteger::Parse(Text("Hire/Amount"));
    EXPECT_EQ(PaidFor("PromoterCard/Hire"), price);
    EXPECT_TRUE(Shows("PromoterCard/Running"));

    ScrollAndTap("Promoters/Next");
    // Money is not what holds the next promoter back: the same sum is enough once the first has
    // finished. Until then a tap has to cost nothing.
    SetMoney("coins", 2'000'000);
    EXPECT_FALSE(Enabled("PromoterCard/Hire"));
    EXPECT_EQ(PaidFor("PromoterCard/Hire"), 0);

    // Both the promoter's own timer and the one shared by all promoters are cut short. Either one
    // left running could hold the button back.
    for (const char* timerId : {"promoter_flyers", "any_promoter"})
        Run("setTimer", "user", {{"timerId", timerId}, {"duration", 1000}});
    EXPECT_TRUE(Game.PlayUntil([&] { return Enabled("PromoterCard/Hire"); }, 2s));
}

TEST_F(Office, ADepartmentIsPaidForOnceAndItsCardFollowsTheBuilding) {
    Tap("UIHud/Build");
    EXPECT_FALSE(Enabled("ConstructionCard/Buy"));
    SetMoney("coins", 5000);
    EXPECT_EQ(PaidFor("ConstructionCard/Buy"), 500);
    // Kept to be compared after the second tap, which must neither replace the building site nor
    // charge again, but only open the popup about it.
    const auto frame = Rooms().FindFirst<FrameEntity>();
    ASSERT_NE(frame, nullptr);

    EXPECT_FALSE(Shows("ConstructionCard/Prices"));
    EXPECT_EQ(PaidFor("ConstructionCard/Site"), 0);
    EXPECT_TRUE(Shows("UIPopupBuildDepartment"));
    EXPECT_EQ(Rooms().FindFirst<FrameEntity>(), frame);

    // The construction has to finish by itself, so the test plays for up to 25 seconds until a
    // second card reads as built.
    ASSERT_TRUE(Game.PlayUntil([&] { return Game.Screen().FindAll("ConstructionCard/Built").size() == 2; }, 25s));
}

TEST_F(Office, AGoldBuyProposesAPackWhenShort) {
    SetMoney("gold", 0);
    Tap("UIHud/Build");
    // Read before the purchase, as the card shows no prices once the building has begun.
    const auto price = BigInteger::Parse(Text("BuyForGold/Amount"));
    Tap("ConstructionCard/BuyForGold");
    EXPECT_TRUE(Windows().LackOfGoldIsShown);
    EXPECT_EQ(Game.Outside().ReportedEvents("hard_popup").back()["item_id"], "buy_xray");
    // Closes the proposal, so that the same button can be tapped again with enough gold.
    Game.Screen().PressBack();

    SetMoney("gold", 1000);
    EXPECT_EQ(PaidFor("ConstructionCard/BuyForGold", "gold"), price);
    EXPECT_TRUE(Shows("ConstructionCard/Building"));
}

TEST_F(Office, TheMovingCardWaitsForTheLastDepartmentAndTheArrowLeadsBackToIt) {
    SetMoney("coins", 200'000);
    Tap("UIHud/Build");
    EXPECT_FALSE(Enabled("MovingCard/Move"));
    CloseOffice();

    Run("addCabinet", "user", {{"cabinetId", "xray_1"}});
    // The move to the town costs 400,000, so this covers it with a little to spare.
    SetMoney("coins", 410'000);
    Tap("UIHud/Build");
    // As if the list were much longer.
    Rect::Of(Game.Screen().Get("UIWindowManagement/Scroll/Content")).Padding.Top = 2000;
    // The padding takes effect once the list is laid out anew, which pushes the moving card out of
    // view and brings up the arrow.
    Game.Frames(2);
    Tap("BuyRoomPage/PointDown");
    // With the card back in view there is nothing to point to, so both arrows are gone.
    EXPECT_FALSE(Shows("PointDown") || Shows("PointUp"));

    Tap("MovingCard/Move");
    EXPECT_EQ(Location(), "town");
    EXPECT_FALSE(Shows("UIWindowManagement"));
}

/// Where a label's letters lie on the screen, as far as its longest line reaches.
Area LettersOf(const Label& label) {
    auto& rect = label.GetRect();
    const auto area = rect.ScreenArea();
    // Turns the width from the label's own units into those of the screen: 300 in a rectangle 400
    // wide that covers 200 on the screen make 150. It is capped at the rectangle's width.
    const float width = std::min(rect.OuterWidth() * area.Size().x / rect.LocalArea().Size().x, area.Size().x);
    // The free width is shared out by the alignment. With 50 to spare, 0 starts at the left edge,
    // 0.5 starts 25 further in and 1 starts 50 further in.
    const float left = area.Min.x + (area.Size().x - width) * label.Align.x;
    return {{left, area.Min.y}, {left + width, area.Max.y}};
}

TEST_F(Office, TheArrowBackToTheNextStepCoversNoTextInAnyLanguage) {
    // The developer language has the longest texts.
    for (const auto* language : {"en", "es", "xx"}) {
        Game.Close();
        // The language is stored while the game is closed, so that the launch already builds the
        // texts in it.
        Game.Outside().Settings().Set("AppLanguage", language);
        Game.Launch().SkipDialogs();
        Tap("UIHud/Build");
        // Scrolls far past the next step, so that the arrow has to point back up to it.
        Game.Screen().Wheel("UIWindowManagement/Scroll", -20);
        Game.Play(2s);
        ASSERT_TRUE(Shows("BuyRoomPage/PointUp")) << language;
        const auto arrow = Rect::Of(Game.Screen().Get("BuyRoomPage/PointUp")).ScreenArea();
        const auto view = Rect::Of(Game.Screen().Get("UIWindowManagement/Scroll")).ScreenArea();
        // Counts the labels that were really compared. Without it a list that showed no text at
        // all would pass.
        int seen = 0;
        Game.Screen().Get("UIWindowManagement/Scroll/Content").ForEachInTree([&](const SceneObject& object) {
            const auto* label = object.Get<Label>();
            if (!label || !label->Running() || label->Text().empty()) return;
            // Cut to the visible part of the list, as letters that are scrolled out of it cannot
            // be covered.
            const auto letters = LettersOf(*label).Overlap(view);
            if (letters.Empty()) return;
            ++seen;
            EXPECT_TRUE(letters.Overlap(arrow).Empty()) << label->Text() << " in " << language;
        });
        EXPECT_GT(seen, 3) << language;
    }
}

TEST_F(Office, TheLocationWindowSellsOnlyTheNextMove) {
    SetMoney("coins", 1'000'000'000);
    Tap("UIHud/Map");
    const auto cards = Game.Screen().FindAll("LocationCard");
    ASSERT_THAT(cards, SizeIs(2));
    // Both cards have the same name, so they are renamed in the order of the places to give each a
    // path of its own.
    cards[0]->SetName("Town");
    cards[1]->SetName("City");
    EXPECT_EQ(Text("Town/Bonus"), "x2");
    // More than the moves to both places cost, so the city is held back by its turn and not by its
    // price.
    SetMoney("coins", 2'000'000'000);
    EXPECT_FALSE(Enabled("City/Move"));

    // Two steps lead past both places to the last card, where the arrow to the right has nowhere
    // to go. Two steps back make the town's button reachable again.
    Tap("UIWindowLocation/Right");
    Tap("UIWindowLocation/Right");
    Game.Play(.4s);
    EXPECT_TRUE(Game.Screen().Reaches("ComingSoonCard"));
    EXPECT_FALSE(Enabled("UIWindowLocation/Right"));
    Tap("UIWindowLocation/Left");
    Tap("UIWindowLocation/Left");
    Game.Play(.4s);
    EXPECT_EQ(PaidFor("Town/Move"), 400'000);
    EXPECT_EQ(Location(), "town");
    EXPECT_FALSE(Shows("UIWindowLocation"));
}

TEST_F(Office, TheMovingPopupLeadsOnUntilTheNextPlaceIsOnlyAnnounced) {
    SetMoney("coins", 1'000'000'000);
    for (const auto& [place, bonus] : {std::pair{"town", "Fees at 200%"}, {"city", "Fees at 400%"}}) {
        Windows().ShowMoveToElement();
        EXPECT_EQ(Text("UIPopupMoving/Bonus"), bonus);
        Tap("UIPopupMoving/Move");
        EXPECT_EQ(Location(), place);
        // Dialogs that follow the move are skipped before the popup is asked for again.
        Game.SkipDialogs();
    }
    // The place after the city is only announced, so the same call opens nothing.
    Windows().ShowMoveToElement();
    EXPECT_FALSE(Shows("UIPopupMoving"));
}

// The hand marks the next tap on the way to the quest's goal: the tab while another page is open,
// and the upgrade once its page stands.
TEST_F(Office, AHandLeadsFromTheTabToTheButton) {
    Run("addQuest", "user", {{"questId", "campaign_1"}});
    Tap("UIHud/Statistics");
    EXPECT_TRUE(Shows("MarketingTab/Hand"));
    Tap("MarketingTab/Button");
    EXPECT_FALSE(Shows("MarketingTab/Hand"));
    EXPECT_TRUE(Shows("Reputation/Upgrade/Hand") && Shows("Arrivals/Highlight"));
}

TEST_F(Office, TheListScrollsToTheMoveThatAQuestAsksFor) {
    Run("addQuest", "user", {{"questId", "move_town"}});
    Tap("UIHud/Build");
    auto& list = Game.Screen().Get("UIWindowManagement/Scroll").Require<ScrollView>();
    Game.Play(1s);
    // The card above the move's comes to the top, however many departments come before it.
    const auto cards = static_cast<float>(list.Content().Children().size());
    const auto above = static_cast<float>(Game.Screen().Get("MovingCard").SiblingIndex() - 1);
    // At 0 the expected position would be the very top, which a list that never scrolled would
    // match too.
    EXPECT_GT(above, 0);
    // Position 1 is the top, and each card above takes an equal share off it: with two of five
    // cards scrolled past, 1 - 2/5 gives 0.6.
    EXPECT_NEAR(list.VerticalPosition(), 1 - above / cards, .001f);
    EXPECT_TRUE(Shows("MovingCard/Move/Hand"));
}

} // namespace
} // namespace wardwell
