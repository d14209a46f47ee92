/*
 * Runs script commands against a hospital built from test tables and checks their answers, their
 * error texts and the state they leave behind. The tests start the hospital, some with extra table
 * entries given as JSON, and then evaluate commands by name with named arguments. Later steps in a
 * test build on earlier ones, and the clock moves where a test advances it, so balances and
 * deadlines can be compared exactly.
 */
#include "commands/scripted_hospital.h"
#include "config/places/location_configs.h"
#include "model/effects/effect_container.h"
#include "model/player/location_entity.h"
#include "model/player/trigger_service.h"
#include "model/player/ui_request_container.h"
#include "model/rooms/room_container.h"
#include "model/staff/staff_container.h"
#include "model/units/unit_container.h"
#include "model/units/unit_entity.h"

namespace wardwell {
namespace {

class GameCommands : public ScriptedHospital {
protected:
    // The text form lets one table hold answers of different kinds; a boolean false reads as empty
    // text, not as "false".
    std::string Ask(const std::string& name, const std::string& key, const std::string& id) {
        return Eval(name, {{key, id}})->AsString();
    }

    /// Each member's key, followed by "*" for the director and "+" for being assigned.
    std::string Roster() const {
        // Entries keep the container's order and end in a space, so the expected strings need the
        // trailing space too.
        std::string roster;
        for (const auto& member : User().StaffContainer().Staff())
            roster += member->Config().Key + (member->IsDirector() ? "*" : "") + (member->IsAssigned() ? "+ " : " ");
        return roster;
    }
};

TEST_F(GameCommands, QueriesDescribeTheHospital) {
    StartWith();
    // therapy_2 starts at overall level 3, as the level query below answers, while its timer level
    // still counts from 1.
    Eval("addCabinet", {{"cabinetId", "therapy_2"}});
    const std::array<std::string, 4> cases[] = {
        {"getMoney", "moneyId", "soft", "1000"},
        {"getSkillValue", "skillId", "spawnPhase", "6"},
        {"getSpawnCooldown", "", "", "10000"},
        {"getCabinetLevel", "cabinetTypeId", "therapy", "3"},
        {"getCabinetLevel", "cabinetTypeId", "xray", "0"},
        {"getCabinetDeviceCount", "cabinetTypeId", "therapy", "1"},
        {"getCabinetDeviceCount", "cabinetTypeId", "xray", ""},
        {"getCabinetTimerLevel", "cabinetTypeId", "therapy", "1"},
        {"getCabinetLineCount", "cabinetTypeId", "therapy", "0"},
        {"getParkingLevel", "", "", "1"},
        {"getParkingCarsCount", "", "", "0"},
        {"hasRoom", "roomTypeId", "reception_desk_1", "true"},
        {"hasRoom", "roomTypeId", "reception_desk_2", ""},
        {"hasRoom", "roomTypeId", "car_lots", "true"},
        {"isCabinet", "frameId", "therapy_room", "true"},
        {"isCabinet", "frameId", "car_lots", ""},
        {"isFrame", "frameId", "therapy_room", ""},
        {"isDrugStoreProgressComplete", "drugStoreId", "pharmacy", ""},
        {"isCurrentLocation", "locationId", "village", "true"},
        {"isCurrentLocation", "locationId", "town", ""},
        {"isIllnessCurable", "illnessId", "cold", "true"},
        {"isIllnessCurable", "illnessId", "fracture", ""},
        {"isOfferAvailable", "offerId", "goldPack", "true"},
        {"hasStaff", "staffId", "therapist", ""},
        {"staffIsActive", "staffId", "director", "true"},
        {"hasAnyAssignedDirector", "", "", "true"},
    };
    for (const auto& [name, key, id, answer] : cases) EXPECT_EQ(Ask(name, key, id), answer) << name << ' ' << id;

    Advance(30'000);
    EXPECT_EQ(Ask("isDrugStoreProgressComplete", "drugStoreId", "pharmacy"), "true");
    Eval("removeCabinet", {{"roomType", "therapy_room"}});
    EXPECT_EQ(Ask("hasRoom", "roomTypeId", "therapy_room"), "");
    Eval(Call("resetHospital"));
    EXPECT_TRUE(User().RoomContainer().Rooms().empty());
}

TEST_F(GameCommands, RefusesWhatCannotBeDone) {
    // Neither location has skills, so the spawn cooldown fails once the hospital is in the desert.
    // mirage also lacks a construction set, which makes the move there fail.
    StartWith(R"({"constructionSet": {"dunes": {}},
                  "location": {"desert": {"skills": [], "constructionSetId": "dunes"}, "mirage": {"skills": []}}})");
    RunBonus("openDoors");
    Eval("setLocation", {{"locationId", "desert"}});
    // Some amounts sit on the edge: 1000 soft less 1001 would end at -1. The therapist is not
    // hired here, yet making them director fails on the staff type, so type is checked before
    // ownership.
    const std::pair<Json, std::string> cases[] = {
        {Call("setLocation", {{"locationId", "mirage"}}), "The location 'mirage' has no construction set"},
        {Call("getSpawnCooldown"), "Skill spawnPhase must be greater that zero"},
        {Call("getParameterValue", {{"parameterId", "x"}}), "'x' was not found"},
        {Call("isOfferAvailable", {{"offerId", "x"}}), "Offer [x] does not exist"},
        {Call("addMoney", {{"moneyId", "soft"}, {"amount", "-1001"}}), "not enough money"},
        {Call("addMoney", {{"moneyId", "soft"}, {"amount", "1.5"}}), "1.5"},
        {Call("removeCabinet", {{"roomType", "x"}}), "Can't Find Room By Type: x"},
        {Call("addEffect", {{"effectId", "walkers"}}), "similar effect exist and cannot be prolonged!"},
        {Call("setStaffAsDirector", {{"staffId", "therapist"}}), "Wrong staff type!"},
        {Call("setStaffAsDirector", {{"staffId", "seniorDirector"}}), "Not bought!"},
        {Call("assignStaff", {{"staffId", "therapist"}, {"cabinetTypeId", "therapy"}}), "[therapist] is not hired"},
        {Call("removeQuestPack", {{"questPackId", "x"}}), "No quest pack [x]"},
    };
    for (const auto& failure : cases) EXPECT_ERROR(Eval(failure.first), Error, failure.second);
    EXPECT_EQ(Soft(), 1000);
    EXPECT_EQ(User().Location().Config()->Key, "desert");
}

TEST_F(GameCommands, TimersAndEffectsFollowTheClock) {
    StartWith();
    // Joins two answers as set/expired: "true/" is a running timer, and "/true" means that a timer
    // which does not exist counts as expired.
    const auto timerState = [&] {
        return Ask("isTimerSet", "timerId", "cooldown") + "/" + Ask("isTimerExpired", "timerId", "cooldown");
    };
    EXPECT_EQ(timerState(), "/true");
    Eval("setTimer", {{"timerId", "cooldown"}, {"duration", "1200000"}});
    RunBonus("doubleIncome");
    // The second run must not add a second effect. After both runs the effect ends exactly
    // 1,200,000 ms from now, together with the timer.
    RunBonus("doubleIncome");
    EXPECT_EQ(User().EffectContainer().Effects().size(), 1u);

    Advance(1'199'999);
    EXPECT_EQ(timerState(), "true/");
    EXPECT_EQ(Ask("hasEffect", "effectId", "doubleIncome"), "true");
    // This last millisecond reaches the deadline, and the deadline itself already counts as
    // expired. The timer stays set until it is removed.
    Advance(1);
    EXPECT_EQ(timerState(), "true/true");
    EXPECT_EQ(Ask("hasEffect", "effectId", "doubleIncome"), "");
    Eval("removeTimer", {{"timerId", "cooldown"}});
    EXPECT_EQ(timerState(), "/true");
}

TEST_F(GameCommands, EachPostHasOneHolder) {
    // twin adds a further Director and intern a Doctor, so that two people can compete for one
    // post.
    StartWith(R"({"staff": {"twin": {"type": "Director", "skills": [{"staffBoostOfflineTime": {"value": 7200000}}]},
                            "intern": {"type": "Doctor"}}})");
    for (const auto* id : {"seniorDirector", "twin", "therapist", "intern"}) Eval("addStaff", {{"staffId", id}});
    const auto assign = [&](const char* id, const char* type) {
        Eval("assignStaff", {{"staffId", id}, {"cabinetTypeId", type}});
    };

    // One step makes the senior director both director and assigned, and leaves the starting
    // director with neither mark.
    Eval(Call("setMostProfitableStaffAsDirector"));
    assign("therapist", "therapy");
    EXPECT_EQ(Roster(), "director seniorDirector*+ twin therapist+ intern ");
    EXPECT_ERROR(assign("twin", ""), Error, "Staff Type is Director and no room provided!");
    // A Director who is not the current director can work in a cabinet. Taking the therapy post
    // unassigns the therapist, so the cabinet keeps one holder.
    assign("twin", "therapy");
    EXPECT_EQ(Roster(), "director seniorDirector*+ twin+ therapist intern ");

    EXPECT_ERROR(assign("intern", "xray"), Error, "Staff Type is Doctor and no room provided!");
    assign("intern", "therapy");
    // Moves the directorship without filling the post. twin has just lost therapy to the intern,
    // so there is an unassigned director until the assignment with an empty cabinet type below.
    Eval("setStaffAsDirector", {{"staffId", "twin"}});
    EXPECT_FALSE(Eval(Call("hasAnyAssignedDirector"))->AsBoolean());
    assign("twin", "");
    EXPECT_EQ(Roster(), "director seniorDirector twin*+ therapist intern+ ");
}

TEST_F(GameCommands, TakeLiteralScriptsAndEveryDigitOfAnAmount) {
    // A script may be a bare literal instead of a command: true passes the restriction, 0 does
    // not, and a bonus made of plain text runs without an error.
    StartWith(R"({"restriction": {"always": {"command": true}, "never": {"command": 0}},
                  "bonus": {"idle": {"command": "x"}}})");
    EXPECT_TRUE(Get<IProcessor>().Execute(&Tables().RestrictionTable().At("always")));
    EXPECT_FALSE(Get<IProcessor>().Execute(&Tables().RestrictionTable().At("never")));
    RunBonus("idle");

    // Thirty digits exceed a 64-bit integer and the precision of a double, so the number is
    // spliced into the JSON text and must come through parser and command unrounded.
    const std::string digits = "123456789012345678901234567890";
    Eval(ParseJson(R"({"setMoney": {"context": "user", "moneyId": "soft", "amount": )" + digits + "}}"));
    EXPECT_EQ(Soft(), BigInteger::Parse(digits));
}

TEST_F(GameCommands, StartsAndEndsQuests) {
    StartWith(R"({"questPack": {"opening": {"quests": ["upgradeTherapy", "dropped", "treatTwo"]}}})");
    const auto addPack = [&](const char* pack, const char* version) {
        Eval("addQuestPack", {{"questPackId", pack}, {"versionId", version}});
    };
    const auto active = [&] {
        return Ask("isQuestActive", "questId", "upgradeTherapy") + "/" + Ask("isQuestActive", "questId", "treatTwo");
    };

    addPack("", "x");
    Eval("addQuest", {{"questId", "dropped"}});
    EXPECT_ERROR(addPack("opening", "x"), Error, "[x]");
    EXPECT_EQ(active(), "/");
    addPack("opening", "counter");
    EXPECT_EQ(active(), "true/true");

    // The command completes the quest although no time has passed since the start. Hard money ends
    // at 55, and neither command touches the 1000 soft.
    Eval("completeQuest", {{"questId", "treatTwo"}});
    Eval("cancelQuest", {{"questId", "upgradeTherapy"}});
    EXPECT_EQ(active(), "/");
    EXPECT_EQ(Hard(), 55);
    EXPECT_EQ(Soft(), 1000);
}

TEST_F(GameCommands, SteersUnits) {
    StartWith();
    RunBonus("walkerWithFracture");
    RunBonus("car");
    // The walker was added first and is expected at the front of the container; the fracture and
    // car checks below confirm the pick.
    const auto unit = User().UnitContainer().Entities().begin()->second;
    const auto onUnit = [&](const std::string& name, Json arguments) {
        // auto makes a copy of the default configuration, and the unit is added to that copy.
        auto config = Get<IProcessor>().GetDefaultConfig();
        config.AddContext(ContextNames::Unit, *unit);
        return Get<IProcessor>().ExecuteCommand(Script(Call(name, arguments, "unit")), "", &config)->AsBoolean();
    };

    EXPECT_TRUE(onUnit("hasIllness", {{"illnessId", "fracture"}}));
    EXPECT_FALSE(onUnit("isUnitType", {{"unitTypeId", "car"}}));
    onUnit("setUnitGoal", {{"unitGoalId", "walk_out"}});
    EXPECT_EQ(unit->Goal()->Key, "walk_out");
    onUnit("setUnitSuspend", Json::object());
    EXPECT_TRUE(unit->IsSuspended());

    EXPECT_EQ(Ask("hasActiveUnitType", "unitTypeId", "car"), "true");
    Eval(Call("resetPatients"));
    EXPECT_EQ(Ask("hasActiveUnitType", "unitTypeId", "car"), "");
}

TEST_F(GameCommands, ReachesTheRestOfTheGame) {
    StartWith();
    // Declared before the subscription because the callback refers to it: locals are destroyed in
    // reverse order, so the vector goes last.
    std::vector<BigInteger> counts;
    const auto subscription = Get<TriggerService>().OnTrigger.Subscribe(
        [&](const TriggerConfig&, const BigInteger& count) { counts.push_back(count); });
    Eval("trigger", {{"triggerId", "tap"}, {"count", 3}});
    EXPECT_EQ(counts, std::vector<BigInteger>{3});

    Eval("showLackOfGold", {{"currencyId", "hard"}, {"amountId", 30}});
    // Compares addresses, so the request must point to the offer in the table and not to an equal
    // copy.
    EXPECT_EQ(Get<UIRequestContainer>().GetLastConfig(), &Tables().ShopOfferTable().At("goldPack"));
}

} // namespace
} // namespace wardwell
