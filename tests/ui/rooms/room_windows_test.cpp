/*
 * Plays room scenes on a scripted game by tapping, holding and dragging, then checks both the text
 * on screen and the model behind it. The fixture binds a listener factory whose listeners register
 * through a counting relay. Many tests take the count before a window opens and again after it
 * closes, and expect the two to match. Money is set by script before the steps that need it, so a
 * purchase is refused or accepted on purpose. The last test stands apart and checks a price
 * formula without any game.
 */
#include <map>
#include <memory>
#include <string>

#include "app/services/formatting/money_shortener.h"
#include "app/util/notification_listener.h"
#include "config/configs.h"
#include "engine/canvas/picture.h"
#include "model/parking/parking_car_cabinet_entity.h"
#include "model/parking/parking_entity.h"
#include "model/player/miner_entity.h"
#include "model/rooms/cabinet_entity.h"
#include "model/rooms/frame_entity.h"
#include "model/rooms/room_container.h"
#include "model/staff/staff_container.h"
#include "model/wallet/wallet.h"
#include "support/game/scripted_game.h"
#include "ui/framework/windows_manager.h"
#include "ui/windows/construction/speed_up_price.h"
#include "world/camera/camera_service.h"
#include "world/views/rooms/room_service.h"
#include "world/views/units/curability_watch.h"

namespace wardwell {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;

/// Counts the listeners that each model object has.
class ListenerCensus final : public INotificationListenerFactory, private INotificationCenterListener {
public:
    // The balance of additions and removals for each sender. An entry stays at zero after its last
    // listener has gone.
    std::map<NotificationSenderId, int> Count;

    explicit ListenerCensus(INotificationCenter& center) : _center(center) {}
    std::unique_ptr<NotificationListener> Create() override {
        // The cast has to be made here: the base is private, so make_unique could not convert the
        // census by itself.
        return std::make_unique<NotificationListener>(static_cast<INotificationCenterListener&>(*this));
    }

private:
    // Counts first, then passes the call on to the real centre, so that notifications keep
    // arriving while they are counted.
    void AddListener(NotificationSenderId target, INotificationListener& listener) override {
        ++Count[target];
        _center.AddListener(target, listener);
    }
    void RemoveListener(NotificationSenderId target, INotificationListener& listener) override {
        --Count[target];
        _center.RemoveListener(target, listener);
    }

    // Held by reference and not owned, so the centre has to outlive the census.
    INotificationCenter& _center;
};

// The tests read the census back by its own type, while the game asks for it as the factory. Both
// requests have to reach the same object, or the counts would stay empty.
struct RoomWindows : ScriptedGame {
    RoomWindows()
        : ScriptedGame({},
                       [](TestGame& game) { game.Services().Bind<ListenerCensus, INotificationListenerFactory>(); }) {}

    // Begin() comes first, because the script command and the service lookup need a running game.
    // With no coins at the start, a test that buys something names its own budget.
    void SetUp() override {
        Begin();
        Set("coins", "0");
        // The patients' signs share one listener on each cabinet from the first sick patient on: make it before any
        // count, so that it is part of what the windows find.
        Game.Get<CurabilityWatch>();
    }

    // The amount is text because it may be larger than any built-in integer: one test sets 10 to
    // the power of 24, while 64 signed bits end near 9.2 times 10 to the power of 18.
    void Set(const char* money, const char* amount) {
        Run("setMoney", "user", {{"moneyId", money}, {"amount", amount}});
    }
    BigInteger Gold() const { return Game.Get<Wallet>().Amount("gold"); }
    std::string Text(const std::string& path) const { return Game.Screen().Text(path); }
    UIWindowsManager& Windows() const { return Game.Get<UIWindowsManager>(); }
    RoomContainer& Rooms() const { return Game.Get<RoomContainer>(); }
    std::shared_ptr<CabinetEntity> Cabinet(const char* type) const { return Rooms().TryFindCabinetByCabinetType(type); }

    // The camera jumps and two frames pass before the tap, so that the tap meets the object where
    // the new view shows it. The .4 s afterwards give a window time to open.
    void TapOn(const char* cameraTarget, SceneObject& object) {
        Game.Get<CameraService>().JumpToTarget(cameraTarget, 12);
        Game.Frames(2);
        Game.Screen().Tap(object);
        Game.Play(.4s);
    }

    /// The camera's targets are named like the room types.
    void TapRoom(const char* type) {
        // Both lookups are dereferenced unchecked, so the room has to exist. A test that taps the
        // X-ray room adds or builds it first.
        TapOn(type, *Game.Get<RoomService>().GetRoomInstanceById(Rooms().TryFindRoomByRoomType(type)->InstanceId()));
    }

    /// On everything that a window may listen to.
    int Listeners() const {
        // Looking up a sender that nobody has listened to inserts a zero, so the sum needs no
        // check for missing entries.
        auto& count = Game.Get<ListenerCensus>().Count;
        int total = count[Game.Get<Wallet>().SenderId()] + count[Game.Get<StaffContainer>().SenderId()];
        total += count[Rooms().FindFirst<ParkingEntity>()->ParkingCarCabinetEntity()->SenderId()];
        // Goes over the rooms that exist at this moment. Two totals compare fairly only if no room
        // is added in between, which is why the X-ray cabinet is added before the first count.
        for (const auto& room : Rooms().Rooms()) total += count[room->SenderId()];
        return total;
    }

    void Close(const std::string& window) {
        Tap(window + "/Close");
        EXPECT_FALSE(Shows(window));
    }

    // Plays on for a fixed 8 s and checks nothing itself; the caller looks at what the ad has
    // brought.
    void WatchAd(const std::string& button) {
        Tap(button);
        Game.Play(8s);
    }

    // Shows the bubble and taps it to open the popup. Each callback records its own word, so
    // Answers tells which one ran and in what order; closing the popup adds nothing.
    void OfferBoost(const char* type, bool adsFree = false) {
        Windows().TryShowBoostPopup(
            Cabinet(type), [this] { Answers.push_back("ad"); }, [this] { Answers.push_back("gold"); }, adsFree);
        Tap("OfferBubble");
    }

    std::vector<std::string> Answers;
};

// Follows one window through a long hold, a swipe to the next department and the staff list on top
// of it, then back again. The count at the end covers all of that at once.
TEST_F(RoomWindows, ADepartmentIsHeldThroughATierUpAndTheNextGetsADoctor) {
    Run("addCabinet", "user", {{"cabinetId", "xray_1"}});
    const int listeners = Listeners();
    TapRoom("checkup");
    EXPECT_EQ(Text("UIWindowCabinet/Title"), "Family Doctor");
    EXPECT_EQ(Text("DeviceName"), "Old Couch");
    const auto firstIncome = Text("Income/Amount");
    EXPECT_EQ(firstIncome, "75/min");

    // The hold ends by itself when the money does.
    Set("coins", "3000");
    Game.Screen().Hold("LevelUpgrade/Buy", 6);
    EXPECT_EQ(Cabinet("checkup")->Config().Key, "checkup_2");
    EXPECT_GT(Cabinet("checkup")->Level(), 0) << "the hold carries on into the new tier";
    EXPECT_EQ(Text("DeviceName"), "Exam Table");
    // The label follows AbsoluteLevel(), not the Level() that was checked two lines above.
    EXPECT_EQ(Text("CurrentLevel"), std::to_string(Cabinet("checkup")->AbsoluteLevel()));
    EXPECT_NE(Text("Income/Amount"), firstIncome);

    Game.Screen().Drag("Preview", {-130, 0});
    Game.Play(.6s);
    EXPECT_EQ(Text("UIWindowCabinet/Title"), "X-Ray");

    Set("coins", "1000000000");
    Set("gold", "1000");
    const auto incomeWithIntern = Text("Income/Amount");
    // After the swipe the last match is the one wanted: the hire that follows has to land in the
    // X-ray room.
    Game.Screen().Tap(*Game.Screen().FindAll("Doctor/Change").back());
    Tap("UIWindowStaffList/Hire");
    EXPECT_EQ(Game.Get<StaffContainer>().GetStaffByRoom("xray")->Config().Key, "doctor_ray");
    EXPECT_NE(Text("Income/Amount"), incomeWithIntern);

    // The first hire put doctor_ray in the room, and this one replaces him with doctor_lindqvist.
    // That leaves nobody to hire, and the Assign below brings doctor_ray back.
    Tap("UIWindowStaffList/Hire");
    EXPECT_EQ(Game.Get<StaffContainer>().GetStaffByRoom("xray")->Config().Key, "doctor_lindqvist");
    EXPECT_FALSE(Shows("UIWindowStaffList/Hire"));
    Tap("UIWindowStaffList/Assign");
    EXPECT_EQ(Game.Get<StaffContainer>().GetStaffByRoom("xray")->Config().Key, "doctor_ray");
    EXPECT_EQ(Game.Screen().Text(*Game.Screen().FindAll("Doctor/Name").back()), Text("UIWindowStaffList/Current/Name"));

    Close("UIWindowStaffList");
    Tap("Backward");
    Game.Play(.6s);
    EXPECT_EQ(Text("UIWindowCabinet/Title"), "Family Doctor");
    Close("UIWindowCabinet");
    EXPECT_EQ(Listeners(), listeners);
}

// The budget is so large that the caps, not the money, end each upgrade.
TEST_F(RoomWindows, EachUpgradeGivesWayToItsPlateAtTheCap) {
    Set("coins", "1000000000000000000000000");
    TapRoom("checkup");
    EXPECT_EQ(Text("Dial"), "24 s");

    Game.Screen().Hold("TimeUpgrade/Buy", 3);
    // Starts at 2 because one device is there already: three taps make the four slots that are
    // counted below.
    for (int device = 2; device <= 4; ++device) Tap("DeviceUpgrade/Buy");
    Game.Screen().Hold("LevelUpgrade/Buy", 12);

    // One plate each for time, devices and level. With all three at their cap, no Buy button may
    // be left.
    EXPECT_EQ(Game.Screen().FindAll("UICabinetView/Max").size(), 3u);
    EXPECT_FALSE(Shows("UICabinetView/Buy"));
    EXPECT_EQ(Game.Screen().FindAll("Slots/Device").size(), 4u);
    EXPECT_EQ(Text("CurrentLevel"), Text("MaxLevel"));
}

// The quest is about the checkup doctor, so the X-ray page must show no hand. It appears one page
// back, and then once more in the staff list, on the card of the offer.
TEST_F(RoomWindows, TheHandLeadsToTheDoctorOfTheDepartmentThatTheQuestNames) {
    Run("addCabinet", "user", {{"cabinetId", "xray_1"}});
    Run("addQuest", "user", {{"questId", "checkup_doctor_1"}});
    TapRoom("xray");
    EXPECT_FALSE(Shows("UIWindowCabinet/Hand"));

    Tap("Backward");
    Game.Play(.6s);
    EXPECT_TRUE(Shows("Doctor/Action/Hand"));
    Tap("Doctor/Change");
    EXPECT_EQ(Game.Screen().FindAll("UIWindowStaffList/Hand").size(), 1u);
    EXPECT_TRUE(Game.Screen().Get("UIWindowStaffList/Hand").IsWithin(Game.Screen().Get("OfferCard")));
}

TEST_F(RoomWindows, ADirectorWhoIsHiredTakesOver) {
    Set("gold", "150");
    int refreshes = 0;
    // A null cabinet turns the staff list into the choice of a director: there is no department to
    // show. The callback has to run once for the hire and once for the assignment, which makes the
    // 2 below.
    Windows().ShowWindowDoctorSelect(nullptr, [&] { ++refreshes; });
    EXPECT_FALSE(Shows("UIWindowStaffList/Department"));
    EXPECT_TRUE(Shows("Current/Offline"));

    Tap("UIWindowStaffList/Hire");
    EXPECT_TRUE(Game.Get<StaffContainer>().Find("director_ingrid")->IsDirector());
    // Ingrid took over when she was hired, so the one left to assign is Walter, and he gets the
    // post back.
    Tap("UIWindowStaffList/Assign");
    EXPECT_TRUE(Game.Get<StaffContainer>().Find("director_walter")->IsDirector());
    EXPECT_EQ(refreshes, 2);
}

TEST_F(RoomWindows, NursesAreHiredInOrderAndSpedUp) {
    Set("coins", "1000000000");
    TapRoom("reception");
    EXPECT_EQ(Game.Screen().FindAll("UINurseBlock").size(), 1u);
    EXPECT_EQ(Text("Locked"), "Hire the previous nurse first");

    Tap("UINurseBuyBlock/Hire");
    EXPECT_EQ(Game.Screen().FindAll("UINurseBlock").size(), 2u);
    EXPECT_FALSE(Shows("UINurseBuyBlock/Locked"));
    // Two nurse blocks hold the positions 0 and 1, so index 2 keeps the buying block behind them.
    EXPECT_EQ(Game.Screen().Get("UINurseBuyBlock").SiblingIndex(), 2);

    Game.Screen().Hold("UINurseBlock/Buy", 4);
    EXPECT_TRUE(Shows("UINurseBlock/Max"));
    EXPECT_EQ(Text("UINurseBlock/Level/Value"), std::to_string(Cabinet("reception")->Type().MaxTimerUpgrades));

    Close("UIWindowReception");
    // Counted only after the hire and the upgrades, so that whatever they changed in the model is
    // not mistaken for something the window left behind.
    const int listeners = Listeners();
    TapRoom("reception");
    Close("UIWindowReception");
    EXPECT_EQ(Listeners(), listeners);
}

// A single purchase leads from 1/2 to 2/2, and there the Max plate has to be shown.
TEST_F(RoomWindows, TheParkingGrowsToItsLastLevel) {
    Set("coins", "3000");
    const int listeners = Listeners();
    TapRoom("parking");
    EXPECT_EQ(Text("UIWindowParking/Level/Value"), "1/2");

    Tap("UIWindowParking/Buy");
    EXPECT_EQ(Text("UIWindowParking/Level/Value"), "2/2");
    EXPECT_THAT(Text("UIWindowParking/Status"), testing::EndsWith("/12"));
    EXPECT_TRUE(Shows("UIWindowParking/Max"));
    Close("UIWindowParking");
    EXPECT_EQ(Listeners(), listeners);
}

TEST_F(RoomWindows, TheDailyRewardIsBoughtTakenAndOfferedAgainOnceItsRunIsOver) {
    Set("coins", "1000000000000000");
    Set("gold", "0");
    const int listeners = Listeners();
    Tap("UIHud/DailyGold");
    EXPECT_EQ(Text("Award/Reward"), "350");
    // The struck-out price is in the currency of the price, and as short.
    const auto icon = [&](const char* path) { return Game.Screen().Get(path).Require<Picture>().GetSprite(); };
    EXPECT_EQ(icon("OldPrice/Currency"), icon("Sale/Buy/Soft/Price/Currency"));
    const auto& offer = *Game.Get<IConfigManager>().HudConstant().MinerOfferIdRef();
    const auto& struck = *offer.TryGetComponent<ShopOfferComponentOldPriceConfig>();
    // The expected text goes through the same shortener as the label, so the test holds whatever
    // amount the config names.
    EXPECT_EQ(Text("OldPrice/Amount"), Game.Get<MoneyShortener>().Shorten(struck.Amount()));
    Tap("Sale/Buy");
    // Once bought, the window shows the single dose of 50, which is exactly what Take adds to the
    // empty wallet.
    EXPECT_EQ(Text("Award/Reward"), "50");
    EXPECT_TRUE(Shows("UIWindowPharmacy/Warning"));
    Tap("UIWindowPharmacy/Take");
    EXPECT_EQ(Gold(), 50);
    // A little time has passed since the dose was taken, so a wait of one day already reads 23
    // hours and some minutes.
    EXPECT_THAT(Text("NextClaim/Timer"), testing::StartsWith("23h"));
    EXPECT_FALSE(Shows("UIWindowPharmacy/Take") || Shows("UIWindowPharmacy/Award"));

    auto& miner = Game.Get<MinerEntity>();
    // The run ends 2000 ticks from now, and the last dose lies a day before zero, so the next one
    // is due. After 1 s it can still be taken; after 3 s in all the run is over and the sale is
    // back.
    miner.Setup(0, Game.Get<GameEntity>().NowTicks() + 2000, -TicksPerDay, miner.Reward());
    Game.Play(1s);
    EXPECT_TRUE(Shows("UIWindowPharmacy/Take"));
    Game.Play(2s);
    EXPECT_FALSE(Shows("UIWindowPharmacy/Take") || Shows("UIWindowPharmacy/Warning"));
    EXPECT_TRUE(Shows("Sale/Buy"));

    // A course that starts with its first dose taken waits for the next, and the warning stays as it was.
    miner.Setup(0, Game.Get<GameEntity>().NowTicks() + 3 * TicksPerDay, Game.Get<GameEntity>().NowTicks(),
                miner.Reward());
    Game.Play(1s);
    EXPECT_TRUE(Shows("UIWindowPharmacy/NextClaim"));
    EXPECT_FALSE(Shows("UIWindowPharmacy/Warning"));

    Close("UIWindowPharmacy");
    EXPECT_EQ(Listeners(), listeners);
}

TEST_F(RoomWindows, ABoostIsTakenForGoldOrAnAdOrTurnedDown) {
    const int listeners = Listeners();
    Set("gold", "0");
    OfferBoost("checkup");
    EXPECT_EQ(Text("Department/Name"), "Family Doctor");
    Tap("UIPopupBoost2/Answers/Gold");
    // Without gold the tap brings up the lack of gold and gives no answer. The boost popup stays
    // underneath, so the second tap needs no new offer.
    Close("UIPopupLackGold");
    Set("gold", "10");
    Tap("UIPopupBoost2/Answers/Gold");
    EXPECT_THAT(Answers, ElementsAre("gold"));

    OfferBoost("reception");
    Game.Frames();
    EXPECT_EQ(Text("Department/Name"), "Reception");
    WatchAd("UIPopupBoost2/Ad");
    EXPECT_FALSE(Shows("UIPopupBoost2"));

    // With ads bought off there is no gold button, and a plain tap is enough: the answer comes
    // without waiting for an ad.
    OfferBoost("checkup", true);
    EXPECT_FALSE(Shows("UIPopupBoost2/Answers/Gold"));
    Tap("UIPopupBoost2/Ad");

    OfferBoost("checkup");
    Close("UIPopupBoost2");
    EXPECT_GT(Windows().LastBoostRejectTime(), 0);
    // Four offers gave three answers, because the last one was closed.
    EXPECT_THAT(Answers, ElementsAre("gold", "ad", "ad"));
    EXPECT_EQ(Listeners(), listeners);
}

TEST_F(RoomWindows, ADepartmentIsBuiltAndItsWaitBoughtOff) {
    Set("coins", "500");
    Set("gold", "0");
    TapOn("xray", Game.Screen().Get("Plot_xray"));
    EXPECT_EQ(Game.Screen().FindAll("Illnesses/IllnessIcon").size(), 2u);
    // Kept as text from before the building starts, to be compared at the end with what the
    // finished department earns.
    const auto income = Text("UIPopupBuildDepartment/Income/Price");

    Tap("UIPopupBuildDepartment/Build");
    ASSERT_TRUE(Rooms().FindFirst<FrameEntity>());
    EXPECT_LT(Game.Get<Wallet>().Amount("coins"), 500);
    EXPECT_FALSE(Shows("UIPopupBuildDepartment/Build"));
    Tap("UIPopupBuildDepartment/Finish");
    Close("UIPopupLackGold");

    Set("gold", "100");
    Tap("UIPopupBuildDepartment/Finish");
    // Gives the site a few frames to turn into the cabinet and the popup time to go.
    Game.Frames(3);
    EXPECT_TRUE(Cabinet("xray"));
    EXPECT_FALSE(Shows("UIPopupBuildDepartment"));
    EXPECT_LT(Gold(), 100);
    // Spending is reported as a negative number. If 60 of the 100 gold were left, for example, the
    // event would carry 60 - 100 = -40.
    EXPECT_EQ(Game.Outside().ReportedEvents("hard_currency").back()["value"], (Gold() - 100).ToInt64());

    TapRoom("xray");
    EXPECT_EQ(Text("UIWindowCabinet/Income/Amount"), income + "/min");
}

// No gold is set here: the ad alone has to leave its mark among the boosters of the site.
TEST_F(RoomWindows, AnAdShortensAConstruction) {
    Set("coins", "500");
    TapOn("xray", Game.Screen().Get("Plot_xray"));
    Tap("UIPopupBuildDepartment/Build");
    const auto site = Rooms().FindFirst<FrameEntity>();
    WatchAd("Hurry/Ad");
    EXPECT_THAT(site->Boosters(), Contains("ads"));
}

// The price is the full price times the share of the wait that is left: 200 * 45000 / 60000 = 150.
// For a full price of 200 it stops at 50, although 3000 left would give 10. A full price of 50 has
// no such floor: 2.5 becomes 2. A wait that is already over costs 0.
TEST(SpeedUpPrice, ShrinksWithTheWaitDownToAFloorForDearOnes) {
    struct Case {
        int Full, Remaining, Price;
    };
    // Only the first element names Case. That fixes the type of the list, and the plain braces
    // after it follow.
    for (const auto& [full, remaining, price] :
         {Case{200, 45000, 150}, {200, 15000, 50}, {200, 3000, 50}, {40, 3000, 2}, {50, 3000, 2}, {40, -9000, 0}})
        EXPECT_EQ(SpeedUpPrice(full, remaining, 60000), price) << full << " with " << remaining << " left";
}

} // namespace

} // namespace wardwell
