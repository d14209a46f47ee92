/*
 * Runs client commands by name and context against a whole game and checks what the player then
 * sees: windows, dialogs, quests, offers, coupons and the rating popup. ClientCommands works on
 * the shipped tables, while Prompts can stage patched tables, which has to happen before the
 * launch that should use them. The rating test builds its own game around a device whose network
 * it can switch off. Commands often show their effect some frames later, so tests play frames
 * between running one and looking.
 */
#include <filesystem>

#include "app/clock/clock_service.h"
#include "app/services/config_sets/config_storages.h"
#include "commands/actions/command_handler.h"
#include "commands/language/command_table.h"
#include "config/configs.h"
#include "model/game/user_entity.h"
#include "model/player/ui_request_container.h"
#include "model/quests/quest_container.h"
#include "model/quests/quest_entry.h"
#include "model/rooms/cabinet_entity.h"
#include "model/rooms/room_container.h"
#include "model/units/unit_container.h"
#include "model/units/unit_entity.h"
#include "model/wallet/wallet.h"
#include "platform/application.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/settings_store.h"
#include "platform/time_source.h"
#include "support/base/paths.h"
#include "support/base/throws.h"
#include "support/game/scripted_game.h"
#include "ui/framework/windows_manager.h"
#include "world/camera/camera_service.h"
#include "world/services/constructions_availability_service.h"
#include "world/services/quest_complete_service.h"
#include "world/services/rate_us_service.h"
#include "world/views/units/unit_finder.h"
#include "world/views/units/unit_view.h"

namespace wardwell {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;

using ClientCommands = ScriptedGame;

TEST_F(ClientCommands, EveryWordOfTheLanguageCanBeBuilt) {
    auto& table = Game.Launch().Get<CommandTable>();
    // The exact count makes a command that is added or lost fail here, even if all the others can
    // still be built.
    EXPECT_EQ(table.Names().size(), 124u);
    for (const auto& name : table.Names()) EXPECT_NO_THROW(table.Find(name)) << name;
}

TEST_F(ClientCommands, TheCameraFollowsUntilStoppedOrFocusesUntilItArrives) {
    Begin();
    Run("cameraFollowTarget", "camera", {{"cameraTargetId", "pharmacy"}, {"zoom", 12}});
    Game.Play(5s);
    // The interface stays hidden for as long as the camera follows, and comes back within two
    // frames of the stop.
    EXPECT_FALSE(Shows("UIHud"));
    Run("cameraStopFollow", "camera");
    Game.Frames(2);
    EXPECT_TRUE(Shows("UIHud"));

    Run("cameraFocusOnTarget", "camera", {{"cameraTargetId", "parking"}, {"zoom", 12}});
    // The id is set as soon as the command has run; it empties by itself on arrival, with no stop
    // command.
    EXPECT_EQ(Game.Get<CameraService>().CameraTargetId(), "parking");
    EXPECT_TRUE(Game.PlayUntil([&] { return Game.Get<CameraService>().CameraTargetId().empty(); }, 10s));
}

TEST_F(ClientCommands, TheClockSpeedsUpAndSlowsAgain) {
    Begin();
    Run("setTimeMultiplier", "global", {{"multiplier", 4}});
    EXPECT_EQ(Game.Get<ClockService>().TimeMultiplier(), 4);
    Run("resetTimeMultiplier", "client");
    EXPECT_EQ(Game.Get<ClockService>().TimeMultiplier(), 1);
}

TEST_F(ClientCommands, APatientIsCuredInSight) {
    Begin();
    std::shared_ptr<UnitEntity> patient;
    // Waits for a unit that has an illness and also a view, since a patient may exist in the model
    // without being found in the world. There is no break, so the last match is taken.
    ASSERT_TRUE(Game.PlayUntil([&] {
        for (const auto& [id, unit] : Game.Get<UnitContainer>().Entities())
            if (!unit->IllnessId().empty() && Game.Get<IUnitFinder>().TryFindUnit(id)) patient = unit;
        return patient != nullptr;
    }));
    auto config = Game.Get<IProcessor>().GetDefaultConfig();
    // The unit commands below find their patient through this context, not through an argument, so
    // the same config is passed to each of them.
    config.AddContext(ContextNames::Unit, *patient);
    const auto& view = *Game.Get<IUnitFinder>().TryFindUnit(patient->Id());
    // Looks under the patient's own object as well, because a widget over some other unit must not
    // count.
    const auto showsIllness = [&] { return view.Object().Search("DiseaseWidgetView") && Shows("DiseaseWidgetView"); };

    // Addresses units of the type car, so the patient found above must stay without a widget.
    Run("showUnitTypeIllnessWidget", "user", {{"visible", true}, {"unitTypeId", "car"}});
    EXPECT_FALSE(showsIllness());
    Run("showUnitIllnessWidget", "unit", {{"visible", true}}, &config);
    Game.Frames(2);
    EXPECT_TRUE(showsIllness());

    Run("unitPlayCurseVfx", "unit", Json::object(), &config);
    Run("unitCureIllness", "unit", Json::object(), &config);
    Game.Frames(2);
    EXPECT_EQ(view.IllnessId(), "");
}

TEST_F(ClientCommands, OpenWindowKnowsTwoWindows) {
    Begin();
    Run("openWindow", "user", {{"windowType", "ManagementWindow"}});
    Run("openWindow", "user", {{"windowType", "DoctorCabinetWindow"}});
    EXPECT_TRUE(Shows("UIWindowManagement") && Shows("UIWindowCabinet"));

    // An unknown window is logged as an error and does not throw, unlike the wrong contexts and
    // arguments in the next test.
    Run("openWindow", "user", {{"windowType", "Attic"}});
    EXPECT_THAT(std::exchange(Game.Logged.Errors, {}), ElementsAre("[OpenWindow] Unsupported Window Key: Attic"));
}

TEST_F(ClientCommands, WrongContextsAndArgumentsAreRefused) {
    Begin();
    // Each command accepts its own context, and the message names the one it needed, not the one
    // it was given.
    EXPECT_ERROR(Run("cameraStopFollow", "user"), Error, "Invalid context camera");
    EXPECT_ERROR(Run("showBuildingTabWindowManagement", "user"), Error, "Invalid context UIWindowsManager");
    EXPECT_ERROR(Run("openWindow", "ui", {{"windowType", "ManagementWindow"}}), Error, "Invalid context user");
    EXPECT_ERROR(Run("openWindow", "user", {{"windowType", ""}}), ArgumentNullError, "key");
    // Leaving the arguments out and leaving out a needed key are told apart by the type of the
    // error as well as by its text.
    EXPECT_ERROR(Run("setDebugConsoleParameters", "global"), ArgumentNullError, "arguments is null");
    EXPECT_ERROR(Run("setDebugConsoleParameters", "global", {{"open", true}}), Error, "isOpen key not found");
}

/// A device whose network is up or down as the test says.
struct PluggableDevice final : IHostDevice {
    DeviceInfo Details{"this-device", "", "", "", "", "", "english"};
    // Read afresh on each query, so a test can cut or restore the network while the game runs.
    bool Online = true;

    const DeviceInfo& Info() const override { return Details; }
    bool IsInternetReachable() const override { return Online; }
    bool CanWriteStorage() const override { return true; }
};

struct Prompts : ScriptedGame {
    /// Plays the next launch on the shipped tables with these merged in.
    void Download(std::string_view patches) {
        const auto staged = ConfigSetFolders(Game.Outside().Data()).Staged;
        std::filesystem::create_directories(staged);
        // Copies the files of the folder without its subfolders. A file that already exists in the
        // target makes the copy throw, so a second call cannot be stacked on the first while its
        // copies are there.
        std::filesystem::copy(SourcePath("content/Data/Configs/common"), staged / "common");
        // The parsed document needs a name: items() only refers to it, and looping over a
        // temporary would read a destroyed value.
        const auto tables = ParseJson(patches);
        for (const auto& [name, patch] : tables.items()) {
            const auto file = staged / "common" / (name + ".json");
            auto table = ParseJson(ReadFile(file));
            table.merge_patch(patch);
            WriteFile(file, WriteJson(table));
        }
        // Written last, when the tables are complete.
        WriteFile(staged / ConfigSetFolders::CheckFile, "{}");
    }
    std::string Line() { return Game.Screen().Text("UIWindowTutorDialog/Replica"); }
    std::string TextOf(std::string_view key) { return Game.Get<IConfigManager>().Localize(key); }
    bool IsActive(std::string_view quest) { return Game.Get<QuestContainer>().IsQuestActive(quest); }
};

TEST_F(Prompts, ADialogHoldsTheClockAndTheNextOneBeginsAtItsFirstLine) {
    // The patch makes the end of the first dialog open the second. The rest of the shipped entry
    // survives the merge, so its own two lines are still shown.
    Download(R"({"dialog": {"town_invitation":
        {"completeBonus": {"showDialog": {"context": "user", "dialogId": "city_invitation"}}}}})");
    Begin();
    Run("showDialog", "user", {{"dialogId", "town_invitation"}});
    // The four lines are two dialogs in a row. The third turn is the one that matters: the second
    // dialog must start at its first line, and the clock must still be paused.
    for (const auto* line : {"town_invitation_1", "town_invitation_2", "city_invitation_1", "city_invitation_2"}) {
        Game.Frames(2);
        EXPECT_EQ(Line(), TextOf(std::string("dialog_") + line));
        EXPECT_TRUE(Game.Get<ClockService>().IsPaused());
        EXPECT_FALSE(Shows("UIHud"));
        Tap("UIWindowTutorDialog/Bubble");
    }
    Game.Frames(2);
    EXPECT_FALSE(Shows("UIWindowTutorDialog") || Game.Get<ClockService>().IsPaused());
    EXPECT_TRUE(Shows("UIHud"));
}

TEST_F(Prompts, ADialogThatTheTablesLackIsNotOpened) {
    Begin();
    Run("showDialog", "user", {{"dialogId", "gone"}});
    Game.Frames(3);
    EXPECT_FALSE(Shows("UIWindowTutorDialog") || Game.Get<ClockService>().IsPaused());
    // Three frames have passed, so a count of one shows that the missing dialog is reported once
    // and not tried again in each frame.
    EXPECT_EQ(
        std::ranges::count_if(Game.Logged.Lines, [](const auto& line) { return line.find("'gone'") != line.npos; }), 1);
    // The request must be cleared too, or the player's state would go on naming a dialog that
    // cannot open.
    EXPECT_EQ(Game.Get<UserEntity>().DialogId(), "");
}

TEST_F(Prompts, QuestsCompleteOneInAFrameAndSomeOnlyWithNoWindowOpen) {
    // Builds a quest that completes without any act of the player. With patient set, it completes
    // only while no window is open.
    const auto quest = [](const char* key, bool patient) {
        return Json{{"key", key},
                    {"criteria", {{"questCriteriaRestriction", {{"restrictionId", "no_visitor"}}}}},
                    {"autoComplete", {{"questAutoCompleteOptions", {{"checkNoWindowOpen", patient}}}}},
                    {"completeBonus", {{"nothing", {{"context", "global"}}}}}};
    };
    Download(WriteJson(
        {{"quest", {{"waits", quest("waits", true)}, {"one", quest("one", false)}, {"two", quest("two", false)}}}}));
    Begin();
    // Opens a window first, which is what holds back the quest called waits.
    Tap("UIHud/Settings");
    // The held-back quest is added first on purpose: it must not block the two behind it.
    for (const auto* key : {"waits", "one", "two"}) Run("addQuest", "user", {{"questId", key}});

    Game.Frames();
    // One frame completes one quest, so the second is still active although nothing holds it back.
    EXPECT_TRUE(!IsActive("one") && IsActive("two"));
    Game.Frames(5);
    EXPECT_TRUE(!IsActive("two") && IsActive("waits"));
    Game.Screen().PressBack();
    Game.Frames();
    EXPECT_FALSE(IsActive("waits"));
}

TEST_F(Prompts, AMarkedQuestMovesToTheFrontAndWaitsForThePlayer) {
    Begin();
    const auto sorted = [&] {
        std::vector<std::string> keys;
        for (const auto& quest : Game.Get<QuestCompleteService>().ActiveQuestsSorted())
            keys.push_back(quest->Config().Key);
        return keys;
    };
    Run("addQuest", "user", {{"questId", "checkup_devices_2"}});
    Run("addQuest", "user", {{"questId", "checkup_level_6"}});
    // The quest added last comes first here, so the order before the upgrades is not that of
    // adding.
    EXPECT_THAT(sorted(), ElementsAre("checkup_level_6", "checkup_devices_2"));

    // The coins have to come before the loop below, which ends only when the level reaches 5.
    Run("addMoney", "user", {{"moneyId", "coins"}, {"amount", "100000"}});
    const auto checkup = Game.Get<RoomContainer>().TryFindCabinetByCabinetType("checkup");
    while (checkup->AbsoluteLevel() < 5) Game.Get<ICommandHandler>().UpgradeCabinetLevel(checkup->InstanceId());
    // This finishes the devices quest, while the level quest stays open. The finished one moves to
    // the front but remains in the list.
    Game.Get<ICommandHandler>().UpgradeCabinetDevicesCount(checkup->InstanceId());
    Game.Frames(5);
    EXPECT_THAT(sorted(), ElementsAre("checkup_devices_2", "checkup_level_6"));
}

TEST_F(Prompts, TheMoveCountsOnceEverythingIsBuiltAndItCanBePaid) {
    Begin();
    // Declared before the subscription, so it outlives the handle whose callback writes to it.
    std::vector<int> counts;
    auto& service = Game.Get<ConstructionsAvailabilityService>();
    const auto watching = service.OnAvailableConstructionsCountChanged.Subscribe([&](int n) { counts.push_back(n); });
    EXPECT_EQ(service.AvailableConstructionsCount(), 1);

    Run("addCabinet", "user", {{"cabinetId", "xray_1"}});
    Run("addMoney", "user", {{"moneyId", "coins"}, {"amount", "1"}});
    Run("addMoney", "user", {{"moneyId", "coins"}, {"amount", "1000000000000"}});
    // Three commands give only two notices. The count falls to 0 once the cabinet is there, one
    // coin is too little to change that, and the large sum brings it back to 1.
    EXPECT_THAT(counts, ElementsAre(0, 1));
    // The one construction now counted is the move itself.
    EXPECT_EQ(service.AvailableRelocate(), 1);
}

TEST_F(Prompts, ACrowdedDepartmentIsOfferedABoostOnlyWhileAnAdIsReady) {
    // With the fill limits and the waiting times at zero, the five seconds of a filled line are
    // the only delay left to measure.
    Download(R"({"timeBoostService": {"minLineFillPercent": 0, "maxPeakLineFillPercent": 0, "minLineFillSeconds": 5,
        "timeFromLastCabinetBoostSeconds": 0, "timeFromLastUIRejectTimeSeconds": 0}})");
    Game.Outside().LocalAds().Scripted().FailToLoad = true;
    Begin();
    // Seven seconds are more than the five required, so here only the missing ad can hold the
    // offer back.
    Game.Play(7s);
    EXPECT_FALSE(Shows("OfferBubble"));

    Game.Outside().LocalAds().Scripted().FailToLoad = false;
    ASSERT_TRUE(Game.PlayUntil([&] { return Game.Outside().LocalAds().IsReady(AdFormat::Rewarded); }));
    // Three seconds with an ad are still short of five. If the earlier seven had counted, the
    // bubble would already be up; up to four more seconds are then allowed for it.
    Game.Play(3s);
    EXPECT_FALSE(Shows("OfferBubble")) << "The time without an ad must not count";
    ASSERT_TRUE(Game.PlayUntil([&] { return Shows("OfferBubble"); }, 4s));

    // Moving to another location must take the offer away at once, without a frame in between.
    Run("setLocation", "user", {{"locationId", "town"}});
    EXPECT_FALSE(Shows("OfferBubble"));
}

TEST_F(Prompts, ACouponPaysOnceAndOnlyOnItsDevice) {
    // Read before the launch, because the coupon tables have to name this device's id.
    const auto device = Game.Outside().Device().Info().UniqueId;
    Download(WriteJson({{"bonusCoupon",
                         {{"theirs", {{"key", "theirs"}, {"devices", {"another"}}, {"bonusId", "pack_hard_4"}}},
                          {"unpaid", {{"key", "unpaid"}, {"devices", {device}}, {"bonusId", "boost_checkup"}}},
                          {"ours", {{"key", "ours"}, {"devices", {device}}, {"bonusId", "gift"}}}}},
                        {"bonus", ParseJson(R"({"gift": {"key": "gift",
                            "command": {"addMoney": {"context": "user", "moneyId": "gold", "amount": "70"}}}})")}}));
    Game.Launch();
    // Two of the three coupons list this device, yet there is a single popup: the one for the 70
    // gold of the gift bonus.
    EXPECT_EQ(Game.Screen().FindAll("UIPopupCompensation").size(), 1u);
    EXPECT_EQ(Game.Screen().Text("UIPopupCompensation/Hard"), "70");
    // The player starts with 25 gold, and 25 + 70 = 95. The same sum after the relaunch shows that
    // the coupon is not paid twice.
    EXPECT_EQ(Game.Get<Wallet>().Amount("gold"), 95);

    Game.Relaunch();
    EXPECT_FALSE(Shows("UIPopupCompensation"));
    EXPECT_EQ(Game.Get<Wallet>().Amount("gold"), 95);
}

TEST_F(Prompts, ARequestOfTheModelProposesItsPack) {
    Begin();
    // The request holds the address of a row in the running game's tables, so it is made after the
    // launch.
    Game.Get<UIRequestContainer>().AddConfig(&Game.Get<IConfigManager>().ShopOfferTable().At("pack_hard_2"));
    Run("nothing", "global");
    EXPECT_TRUE(Shows("UIPopupLackGold"));
}

TEST(RateUs, ADeclineKeepsQuietOverRestartsUntilItsTimeIsUpOrTheAppIsNew) {
    // Declared before the game, which is bound to it by reference, so the device is destroyed
    // after the game.
    PluggableDevice device;
    TestGame game({}, [&](TestGame& it) { it.Services().BindInstance<IHostDevice>(device); });
    // Dialogs are skipped first so that none stands in the way of the popup. The result is whether
    // the popup is on screen right after the request.
    const auto asks = [&] {
        game.SkipDialogs();
        game.Get<RateUsService>().TryShowPopup("town");
        return game.Screen().Find("UIPopupRateUs") != nullptr;
    };
    // The value is stored between closing and launching, so the closing game cannot overwrite it
    // and the new one reads it.
    const auto relaunchWith = [&](std::string stored) {
        game.Close();
        game.Outside().Settings().Set(RateUsService::CooldownKey, std::move(stored));
        game.Launch();
    };

    game.Launch();
    device.Online = false;
    EXPECT_FALSE(asks());
    device.Online = true;
    ASSERT_TRUE(asks());
    game.Screen().Wait(.3f);
    game.Screen().Tap("UIPopupRateUs/Close");
    // The answer is reported with the reason given to TryShowPopup, here the town.
    const auto answer = game.Outside().ReportedEvents("rate_us").at(0);
    EXPECT_EQ(answer["rate_result"], "decline");
    EXPECT_EQ(answer["show_reason"], "town");

    // A decline holds for 14 days. After 12 days and a moment the rest is just under two days,
    // logged as 1.23:59:59 with a fraction; two more days bring the question back.
    game.Relaunch(std::chrono::days(12));
    EXPECT_FALSE(asks());
    EXPECT_THAT(game.Logged.Lines, Contains(testing::ContainsRegex(R"(Need 1\.23:59:59\.[0-9]{7} more)")));
    game.Relaunch(std::chrono::days(2));
    EXPECT_TRUE(asks());

    // Counts over the whole log, so each round below compares with the count taken just before its
    // launch.
    const auto unreadable = [&] {
        return std::ranges::count_if(game.Logged.Lines,
                                     [](const auto& line) { return line.find("is unreadable") != line.npos; });
    };
    // Dumping the version as JSON adds the quotes and escapes it needs inside the stored text.
    const auto current = Json(Application::Version()).dump();
    // The first value is readable and lets the popup through because its version differs. The
    // others cannot be read: one is broken JSON, and 1e300 and 18446744073709551615 do not fit a
    // signed 64-bit number. Those two carry the current version, so the popup cannot be put down
    // to a new app.
    for (const auto& stored : {std::string(R"({"Item1": 3000000000000000000, "Item2": "0.1-old"})"),
                               std::string("{broken"), R"({"Item1": 1e300, "Item2": )" + current + "}",
                               R"({"Item1": 18446744073709551615, "Item2": )" + current + "}"}) {
        const auto before = unreadable();
        relaunchWith(stored);
        EXPECT_TRUE(asks()) << stored;
        // Only the readable value begins with a 3 and adds no line to the log; each of the others
        // adds exactly one.
        EXPECT_EQ(unreadable(), before + (stored.starts_with(R"({"Item1": 3)") ? 0 : 1)) << stored;
    }
    // An unreadable value is noted in the log but is not counted as an error.
    EXPECT_THAT(game.Logged.Errors, testing::IsEmpty());
}

} // namespace
} // namespace wardwell
