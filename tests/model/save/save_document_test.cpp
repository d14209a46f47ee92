/*
 * Checks the whole save document against a headless game: that a full save comes back key for key,
 * that older layouts are converted, that missing values get defaults, and that broken ones fail
 * with a telling message. Nearly all cases start from one full save and change a single value in
 * it by JSON pointer, load the result and compare what the game saves next. Two sweeps do this for
 * each pointer in the document with awkward values. The tables, the full save and the expected
 * messages depend on each other, so an id changed in one must be changed in the rest.
 */
#include "base/json.h"
#include "config/configs.h"
#include "config/i_config_manager.h"
#include "config/places/location_configs.h"
#include "model/game/user_entity.h"
#include "model/player/analytics_data_storage.h"
#include "model/player/location_entity.h"
#include "model/player/offline_reward_entity.h"
#include "model/player/trigger_service.h"
#include "model/quests/quest_container.h"
#include "model/quests/quest_entry.h"
#include "model/wallet/wallet.h"
#include "support/base/log_recorder.h"
#include "support/base/throws.h"
#include "support/headless/headless_game.h"

namespace wardwell {
namespace {

// Holds the ids that the full save refers to, plus a few entries for special cases: "bare" is a
// location without a construction set, and "idle" is a quest without criteria. The born bonus of
// 25 soft reveals whether a player was created anew. The five room types have different slots,
// because two rooms may not share one.
constexpr std::string_view Tables = R"({
    "constant": {"bornBonusId": "born", "softCurrencyId": "soft", "hardCurrencyId": "hard"},
    "bonus": {"born": {"command": {"addMoney": {"context": "user", "moneyId": "soft", "amount": "25"}}}},
    "money": {"soft": {}, "hard": {}},
    "parameter": {"hardInApp": {}},
    "building": {"surgery": {}},
    "location": {"village": {"constructionSetId": "plan"}, "bare": {}},
    "constructionSet": {"plan": {}},
    "roomType": {"a": {"slotIndex": 1}, "b": {"slotIndex": 2}, "c": {"slotIndex": 3}, "d": {"slotIndex": 4}, "e": {"slotIndex": 5}},
    "cabinetType": {"ward": {"lineLength": 2, "maxTimerUpgrades": 5, "devices": [{}, {}, {}]}},
    "cabinet": {"ward": {"cabinetTypeId": "ward", "roomTypeId": "a", "minLevel": 1, "maxLevel": 10}},
    "reception": {"hall": {"roomTypeId": "b"}},
    "drugStore": {"pharmacy": {"roomTypeId": "c"}},
    "parking": {"yard": {"roomTypeId": "d", "carParkingCabinetId": "lots", "passengerParkingCabinetId": "lots", "levels": [{}, {}]}},
    "parkingCabinet": {"lots": {"lineLength": 1}},
    "constructionFrame": {"site": {"roomTypeId": "e", "timeToBuild": 60000}},
    "effect": {"boost": {"behaviour": {"effectBehaviourExpire": {"duration": 1}}}},
    "trigger": {"cured": {}},
    "quest": {"cure": {"criteria": {"questCriteriaTriggerCount": {"triggerId": "cured", "count": "9"}}}, "idle": {}},
    "staff": {"doctor": {}, "boss": {}},
    "bonusCoupon": {"sorry": {}},
    "dialog": {"welcome": {}}})";

/// A game with something in every part, as the current version writes it.
constexpr std::string_view FullSave = R"({
    "User": {
        "RoomContainer": {"Rooms": [
            {"CabinetConfig": "ward", "Level": 4, "TimerUpgradeLevel": 2, "DeviceCount": 3},
            {"ReceptionConfig": "hall"},
            {"DrugStoreConfig": "pharmacy", "StartAt": 120000, "DoneAt": 150000},
            {"ParkingConfig": "yard", "DeviceCount": 12},
            {"FrameConfig": "site", "FrameEntityBoostsId": ["ads"], "FrameEntityStartAt": 110000}]},
        "Building": {"BuildingId": "surgery"},
        "Location": {"LocationId": "village"},
        "Wallet": {"Wallet": {"soft": "1000000000000000000000000000000", "hard": "7"}, "EarnStats": {"hard": "50"}},
        "EffectContainer": {"Effects": [{"ExpiredAt": 200000, "ConfigKey": "boost"}]},
        "QuestContainer": {"QuestContainer": [
            {"QuestId": "cure", "StartAt": 5, "Criteria": {"TriggerId": "cured", "TriggerCount": "4", "TriggerLogicType": 1},
             "IsCriteriaMarkedCompleted": 0},
            {"QuestId": "idle", "StartAt": -1, "IsCriteriaMarkedCompleted": 1}]},
        "ParameterContainer": {"Parameters": {"hardInApp": -9000000000}},
        "DialogId": "welcome",
        "TimerContainer": {"Timers": {"forever": 9223372036854775807}},
        "OfflineReward": {"BaseRewardAmount": "12", "RewardTicks": 60000},
        "MinerEntity": {"StartAt": 100, "FinishAt": 259200100, "RewardAt": -86400000, "Reward": {"MoneyType": "hard", "Amount": "8"}},
        "StaffContainer": {"Staff": [
            {"ConfigKey": "doctor", "RoomConfigId": "a", "IsDirector": 0, "IsAssigned": 1},
            {"ConfigKey": "boss", "RoomConfigId": null, "IsDirector": 1, "IsAssigned": 0}]},
        "BonusContainer": {"BonusCoupons": [{"ConfigKey": "sorry"}]},
        "Analytics": {"AnalyticsDecoderFirstOpen": 1600000000, "AnalyticsDecoderIsNewUser": 0, "AnalyticsDecoderWatchedAdsDayZero": 2}},
    "Ticks": 123456,
    "Audio": {"SoundMuted": 0, "MusicMuted": 1},
    "SaveVersion": 3})";

/// The text of a document without its blanks, so that comparing two also compares the order of their keys.
std::string Compact(std::string_view document) {
    return WriteJson(ParseJson(document));
}

/// The full save with the value at a JSON pointer replaced, or removed when `value` is empty.
std::string Edited(const std::string& pointer, std::string_view value) {
    // Both operations need the path to exist in the full save, so a mistyped pointer throws and
    // can't pass unnoticed. A replaced value stays in its place, which keeps the key order
    // comparable.
    Json edit = {{"op", value.empty() ? "remove" : "replace"}, {"path", pointer}};
    // The value is parsed as JSON, so a string has to bring its own quotes.
    if (!value.empty()) edit["value"] = ParseJson(value);
    return WriteJson(ParseJson(FullSave).patch(Json::array({edit})));
}

// Lists a parent before its children and leaves out the root. For arrays the key is the index, as
// in /User/RoomContainer/Rooms/0. Keys are not escaped, so none may contain a slash or a tilde.
void CollectPointers(const Json& json, const std::string& pointer, std::vector<std::string>& pointers) {
    if (!json.is_structured()) return;
    for (const auto& item : json.items()) {
        pointers.push_back(pointer + "/" + item.key());
        CollectPointers(item.value(), pointer + "/" + item.key(), pointers);
    }
}

class SaveDocumentTest : public ::testing::Test {
protected:
    // The one game of a test is loaded many times over, so a load has to replace the state left by
    // the one before, even after a failed load.
    HeadlessGame Game{Tables};
};

TEST_F(SaveDocumentTest, AFullGameIsWrittenBackKeyForKey) {
    Game.Load(FullSave);
    // The clock continues from the saved ticks. Nothing is stepped before saving, so timers and
    // effects must come back as written.
    EXPECT_EQ(Game.Now(), 123456);
    EXPECT_EQ(Game.Save(), Compact(FullSave));
}

TEST_F(SaveDocumentTest, ANewPlayerIsSavedEmptyAndNotBornAgain) {
    Game.Start();
    // If loading ran the born bonus again, the wallet below would hold 50 soft instead of 25.
    // Parts without content are still written, as empty objects, lists, nulls or zeros.
    Game.Reload();
    EXPECT_EQ(Game.Save(), Compact(R"({
        "User": {
            "RoomContainer": {"Rooms": []}, "Building": {}, "Location": {},
            "Wallet": {"Wallet": {"soft": "25"}, "EarnStats": {"soft": "25"}},
            "EffectContainer": {"Effects": []}, "QuestContainer": {"QuestContainer": []},
            "ParameterContainer": {"Parameters": {}}, "DialogId": null, "TimerContainer": {"Timers": {}},
            "OfflineReward": {"BaseRewardAmount": "0", "RewardTicks": 0},
            "MinerEntity": {"StartAt": 0, "FinishAt": 0, "RewardAt": 0, "Reward": {"MoneyType": null, "Amount": "0"}},
            "StaffContainer": {"Staff": []}, "BonusContainer": {"BonusCoupons": []},
            "Analytics": {"AnalyticsDecoderFirstOpen": 1700000000, "AnalyticsDecoderIsNewUser": 1, "AnalyticsDecoderWatchedAdsDayZero": 0}},
        "Ticks": 0, "Audio": {"SoundMuted": 0, "MusicMuted": 0}, "SaveVersion": 3})"));
}

TEST_F(SaveDocumentTest, TheFirstLayoutStartsOverWithItsBoughtHardCurrency) {
    // There is no SaveVersion here, which marks the first layout, and the analytics sit beside the
    // user, not inside it. Only the bought currency and the new-user flag are carried over; the
    // other parameter and the ticks are dropped.
    Game.Load(R"({"User": {"ParameterContainer": {"Parameters": {"hardInApp": 40, "other": 1}}}, "Ticks": 99,
                  "Analytics": {"AnalyticsDecoderIsNewUser": 0}})");
    const auto user = ParseJson(Game.Save()).at("User");
    // The 40 bought come back as wallet money and as earned money. Hard stands before soft, so the
    // purchase is credited before the born bonus pays its 25.
    EXPECT_EQ(WriteJson(user.at("Wallet")),
              R"({"Wallet":{"hard":"40","soft":"25"},"EarnStats":{"hard":"40","soft":"25"}})");
    EXPECT_EQ(WriteJson(user.at("ParameterContainer")), R"({"Parameters":{"hardInApp":40}})");
    EXPECT_FALSE(Game.User().AnalyticsDataStorage().IsNewUser());
    EXPECT_EQ(Game.Now(), 0);

    Game.Start();
    const auto newPlayer = Game.Save();
    // An explicit version 1 is treated the same way, and with nothing to carry over it must equal
    // a brand-new player.
    Game.Load(R"({"SaveVersion": 1, "User": {}})");
    EXPECT_EQ(Game.Save(), newPlayer);
}

TEST_F(SaveDocumentTest, TheSecondLayoutHasNoCouponsAndALaterOneReadsAsTheCurrent) {
    // The coupons are still in this text, but a version 2 document is read as having none. The
    // result is saved as version 3, which is why the expected text differs from the full save only
    // in the empty list.
    Game.Load(Edited("/SaveVersion", "2"));
    EXPECT_EQ(Game.Save(), Edited("/User/BonusContainer/BonusCoupons", "[]"));
    // An unknown higher version is read like version 3, and is saved as 3 again.
    Game.Load(Edited("/SaveVersion", "7"));
    EXPECT_EQ(Game.Save(), Compact(FullSave));
}

TEST_F(SaveDocumentTest, WhatMayBeAbsentReadsAsItsDefault) {
    // Pairs a pointer to remove with the value that must stand in its place after saving. The
    // default is not always zero: a missing expiry becomes -1, a missing flag makes the player
    // new, and a missing first opening takes the same time that a new player gets.
    const std::vector<std::pair<std::string, std::string>> defaults{
        {"/Ticks", "0"},
        {"/User/Building", "{}"},
        {"/User/Location", "{}"},
        {"/User/Wallet", R"({"Wallet": {}, "EarnStats": {}})"},
        {"/User/DialogId", "null"},
        {"/User/RoomContainer/Rooms", "[]"},
        {"/User/EffectContainer/Effects/0/ExpiredAt", "-1"},
        {"/User/OfflineReward/BaseRewardAmount", R"("0")"},
        {"/User/MinerEntity/Reward", R"({"MoneyType": null, "Amount": "0"})"},
        {"/User/StaffContainer/Staff/0/IsAssigned", "0"},
        {"/User/Analytics/AnalyticsDecoderFirstOpen", "1700000000"},
        {"/User/Analytics/AnalyticsDecoderIsNewUser", "1"}};
    for (const auto& [pointer, value] : defaults) {
        Game.Load(Edited(pointer, ""));
        EXPECT_EQ(Game.Save(), Edited(pointer, value)) << pointer;
    }
}

TEST_F(SaveDocumentTest, CouponsAndQuestsThatTheContentDroppedAreForgotten) {
    for (const auto& [entry, key] : {std::pair{"/User/BonusContainer/BonusCoupons/0", "/ConfigKey"},
                                     {"/User/QuestContainer/QuestContainer/1", "/QuestId"}}) {
        // The entry disappears as a whole and the load succeeds. Effects, staff and rooms with an
        // unknown id fail the load instead, as the broken cases further down show.
        Game.Load(Edited(std::string(entry) + key, R"("gone")"));
        EXPECT_EQ(Game.Save(), Edited(entry, ""));
    }
}

TEST_F(SaveDocumentTest, ADialogThatTheTablesLackReadsAsNone) {
    for (const auto* id : {R"("gone")", R"("-1")"}) {
        // Created anew for each id and before the load, so it holds the lines of this load alone.
        // Exactly one line is expected, and it must name the id.
        const LogRecorder logged;
        Game.Load(Edited("/User/DialogId", id));
        EXPECT_EQ(Game.Save(), Edited("/User/DialogId", "null"));
        EXPECT_THAT(logged.Lines, testing::ElementsAre(testing::HasSubstr(ParseJson(id).get<std::string>())));
    }
}

TEST_F(SaveDocumentTest, ABrokenSaveFailsSayingWhatIsWrong) {
    struct Case {
        std::string Pointer, Value, Message;
    };
    const std::string rooms = "/User/RoomContainer/Rooms";
    // Each case breaks one place, and the message must name the key, the id or the value at fault.
    // Counts are bounded as well as typed: 5000 rooms, level 2,000,000,000 or a billion devices
    // must be refused before anything of that size is built. The second ward clashes because it
    // shares room type a, and so slot 1, with the first.
    const std::vector<Case> cases{{"/Audio", "", "DecodeObject no key 'Audio' founded"},
                                  {"/User/BonusContainer", "", "DecodeObject no key 'BonusContainer' founded"},
                                  {"/User/RoomContainer", "5", "User.RoomContainer should be an object"},
                                  {"/SaveVersion", R"("3")", "SaveVersion should be a 32-bit integer"},
                                  {"/Ticks", "9223372036854775807", "Ticks is 9223372036854775807"},
                                  {rooms, "{}", "User.RoomContainer.Rooms should be an array"},
                                  {rooms, WriteJson(Json(5000, Json::object())), "lists 5000 rooms"},
                                  {rooms + "/1", "{}", "Can't decode room"},
                                  {rooms + "/0/CabinetConfig", R"("gone")", "cabinet 'gone'"},
                                  {rooms + "/0/DeviceCount", "-1", "Rooms[0].DeviceCount is -1"},
                                  {rooms + "/0/Level", "2000000000", "Rooms[0].Level is 2000000000"},
                                  {rooms + "/3/DeviceCount", "1000000000", "Rooms[3].DeviceCount is 1000000000"},
                                  {rooms + "/4/FrameEntityBoostsId", "", "FrameEntityBoostsId is missing"},
                                  {"/User/Wallet/Wallet/soft", R"("1e9")", "Wallet.soft should be a decimal integer"},
                                  {"/User/Wallet/Wallet/hard", R"("-1")", "'hard' is negative"},
                                  {"/User/Building/BuildingId", R"("gone")", "building 'gone'"},
                                  {"/User/Location/LocationId", R"("gone")", "location 'gone'"},
                                  {"/User/Location/LocationId", R"("bare")", "'bare' has no construction set"},
                                  {rooms + "/1", R"({"CabinetConfig": "ward"})", "two rooms in slot 1"},
                                  {"/User/EffectContainer/Effects/0/ConfigKey", R"("gone")", "effect 'gone'"},
                                  {"/User/StaffContainer/Staff/0/ConfigKey", R"("gone")", "staff 'gone'"},
                                  {"/User/MinerEntity/Reward/MoneyType", R"("gone")", "money 'gone'"},
                                  {"/User/MinerEntity/Reward/Amount", "", "Amount is missing"},
                                  {"/User/BonusContainer/BonusCoupons/0/ConfigKey", "", "ConfigKey is missing"}};
    for (const auto& broken : cases)
        EXPECT_ERROR(Game.Load(Edited(broken.Pointer, broken.Value)), Error, broken.Message);

    // A document cut in half, or one whose root is not an object, already fails in the parser with
    // its own error type.
    EXPECT_THROW(Game.Load(FullSave.substr(0, FullSave.size() / 2)), JsonError);
    EXPECT_THROW(Game.Load("[]"), JsonError);

    // The loop leaves a trailing comma, so a last member is added to close the object properly.
    // That way the only thing wrong is the number of members, 100,000 against a limit of 20,000.
    std::string wide = "{";
    for (int key = 0; key < 100'000; ++key) wide += '"' + std::to_string(key) + "\":0,";
    EXPECT_ERROR(Game.Load(wide + R"("Ticks":0})"), JsonError, "more than 20000 members");
}

TEST_F(SaveDocumentTest, NoSingleBadValueDoesWorseThanFailTheLoad) {
    std::vector<std::string> pointers;
    CollectPointers(ParseJson(FullSave), "", pointers);
    for (const auto& pointer : pointers) {
        // The empty string removes the key. The others try a null, a wrong type, a number far
        // beyond 64 bits and the ends of the 32-bit and 64-bit ranges.
        for (const auto* value : {"", "null", "[1]", R"("x")", "1e300", "2147483647", "-9223372036854775808"}) {
            SCOPED_TRACE(pointer + " = " + value);
            try {
                Game.Load(Edited(pointer, value));
            } catch (const Error&) {
                // A refused load is a good outcome here. Only Error is caught, so an exception of
                // another type still fails the test.
                continue;
            }
            // A value that was accepted must also survive play: three steps of 100,000 ticks let
            // timers, effects and rooms act on it before the game is saved and loaded again.
            for (int step = 0; step < 3; ++step) Game.Game().SetTicks(Game.Now() + 100'000);
            EXPECT_NO_THROW(Game.Reload());
        }
    }
}

TEST_F(SaveDocumentTest, WhatTheGameWritesItCanReadAgain) {
    // 2 to the power of 61 is the largest tick count that loads. It leaves room in 64 bits for
    // adding durations without overflow.
    const auto edge = std::to_string(std::int64_t{1} << 61);
    Game.Load(Edited("/Ticks", edge));
    Game.Game().ResetTicks(Game.Now() + 1000);
    // One second later the clock is past that bound. Saving throws, so no document is written that
    // the next load would refuse.
    EXPECT_ERROR(Game.Save(), ArgumentOutOfRangeError, "Ticks");
    // Replaces the game whose clock can no longer be saved before the next check.
    Game.Load(FullSave);
    auto& location = Game.User().Location();
    const auto* before = location.Config();
    EXPECT_ERROR(location.SetLocation(Game.Get<IConfigManager>().LocationTable().At("bare")), ArgumentError,
                 "'bare' has no construction set");
    // The failed call must leave the old location in place. If it were set first and checked
    // afterwards, the next save would hold a location that can't be loaded.
    EXPECT_EQ(location.Config(), before);

    std::vector<std::string> pointers;
    CollectPointers(ParseJson(FullSave), "", pointers);
    for (const auto& pointer : pointers) {
        // Tries values at both ends of the accepted range, where a later addition could cross it,
        // and two ordinary ones that lie close to the clock and the durations in the save.
        for (const auto& value : {edge, "-" + edge, std::string("100000"), std::string("1000")}) {
            SCOPED_TRACE(pointer + " = " + value);
            try {
                Game.Load(Edited(pointer, value));
            } catch (const Error&) {
                continue;
            }
            Game.Game().ResetTicks(Game.Now() + 1000);
            try {
                // Three outcomes are accepted: the load is refused, the save is refused as out of
                // range, or the text that was written loads again. Only a save that can't be read
                // back is an error.
                const auto saved = Game.Save();
                EXPECT_NO_THROW(Game.Load(saved));
            } catch (const ArgumentOutOfRangeError&) {
            }
        }
    }
}

TEST_F(SaveDocumentTest, ABigIntegerStopsAtTheLargestThatASaveHolds) {
    // With a limit of 3 digits, for example, the largest would be 999 and beyond would be 1000,
    // the first number with a digit too many.
    const auto largest = BigInteger::Pow(10, BigInteger::MaxDigits) - 1;
    const auto beyond = largest + 1;
    // Fetched on each call, because a reference to the wallet might not outlive the loads inside
    // the loop.
    const auto wallet = [&]() -> Wallet& { return Game.User().Wallet(); };
    // Reports the raw count of triggers: the quest asks for 9, yet the progress goes on up to the
    // limit.
    const auto cure = [&] { return Game.User().QuestContainer().GetActiveQuest("cure")->GetCurrentProgress(); };
    // Pairs a saved number with an action that makes it grow and a way to read it back. Some
    // actions add 1 and creep over the limit, others pass a value that is too large in itself, and
    // setting the wallet also has to cap the earned total.
    const struct {
        std::string Pointer;
        std::function<void()> Grow;
        std::function<BigInteger()> Value;
    } cases[] = {
        {"/User/Wallet/Wallet/soft", [&] { wallet().Change("soft", 1); }, [&] { return wallet().Amount("soft"); }},
        {"/User/Wallet/Wallet/soft", [&] { wallet().Change("soft", beyond); }, [&] { return wallet().Amount("soft"); }},
        {"/User/Wallet/Wallet/hard", [&] { wallet().Set("hard", beyond); }, [&] { return wallet().Amount("hard"); }},
        {"/User/Wallet/EarnStats/hard", [&] { wallet().Change("hard", 1); },
         [&] { return wallet().AmountEarned("hard"); }},
        {"/User/Wallet/EarnStats/hard", [&] { wallet().Set("hard", beyond); },
         [&] { return wallet().AmountEarned("hard"); }},
        {"/User/QuestContainer/QuestContainer/0/Criteria/TriggerCount",
         [&] { Game.Get<TriggerService>().Trigger(&Game.Get<IConfigManager>().TriggerTable().At("cured"), 1); }, cure},
        {"/User/OfflineReward/BaseRewardAmount", [&] { Game.User().OfflineReward().CatchUpReward(beyond, 0); },
         [&] { return Game.User().OfflineReward().BaseRewardAmount(); }},
    };
    for (const auto& [pointer, grow, value] : cases) {
        // Starting one below, a step of 1 first lands exactly on the limit and then has to stay
        // there. Starting on the limit, the first step must already be held back.
        for (const auto& start : {largest - 1, largest}) {
            SCOPED_TRACE(pointer + " from " + (start == largest ? "the largest" : "one below"));
            // WriteJson puts the quotes around the digits, since big integers are saved as
            // strings.
            Game.Load(Edited(pointer, WriteJson(start.ToString())));
            Game.Act(grow);
            Game.Act(grow);
            EXPECT_EQ(value(), largest);
            // An ASSERT, because after a failed reload the value read below would mean nothing.
            ASSERT_NO_THROW(Game.Reload());
            EXPECT_EQ(value(), largest);
        }
    }
}

} // namespace
} // namespace wardwell
