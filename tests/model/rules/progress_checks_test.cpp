/*
 * Checks the rules that decide what the player may reach next: moving to a location, the current
 * construction, and which illnesses are unlocked or curable. The tests overlay a few table entries
 * on the fixture's content, start the game and question the checkers directly. Several entries
 * differ in one respect only, so that a wrong rule changes one expected value.
 */
#include <gtest/gtest.h>

#include "config/configs.h"
#include "model/player/location_entity.h"
#include "model/rooms/cabinet_entity.h"
#include "model/rules/construction_checker.h"
#include "model/rules/illness_helper.h"
#include "model/rules/location_checker.h"
#include "model/wallet/wallet.h"
#include "support/base/throws.h"
#include "support/headless/fixture_hospital.h"

namespace wardwell {
namespace {

TEST(ProgressChecks, LocationsGoInOrderAndOnlyARealOneIsOffered) {
    FixtureHospital game(R"({"location": {
        "camp": {"order": 0, "price": {"moneyId": "soft", "amount": "0"}},
        "city": {"order": 3, "price": {"moneyId": "soft", "amount": "0"}},
        "suburb": {"order": 2, "price": {"moneyId": "soft", "amount": "1000"}},
        "moon": {"order": 2, "price": {"moneyId": "soft", "amount": "0"}, "view": {"locationViewComingSoon": {}}}}})");
    game.Start();

    using enum MoveToLocationErrors;
    struct Case {
        const char* Location;
        MoveToLocationErrors Move;
        bool Offered;
    };
    // Being allowed to move and being offered are separate answers. The camp and the moon pass the
    // move check but are not offered: the camp has order 0, and the moon shares the suburb's order
    // but has a coming-soon view. The city costs nothing, so its refusal can only come from its
    // order.
    for (const auto& [location, move, offered] :
         {Case{"village", AlreadyMoved, false}, Case{"town", NoMoney, false}, Case{"camp", Success, false},
          Case{"city", WrongOrder, false}, Case{"suburb", Success, true}, Case{"moon", Success, false}}) {
        // The entry is built by hand, since only its location id matters to both checkers.
        ConstructionLockedLocationConfig entry;
        entry.LocationId = std::string(location);
        EXPECT_EQ(game.Get<LocationChecker>().CheckCanMove(*entry.LocationIdRef()), move) << location;
        EXPECT_EQ(game.Get<ConstructionChecker>().ConstructionLockedLocationAvailable(entry), offered) << location;
    }
}

TEST(ProgressChecks, TheCurrentConstructionIsTheFirstWithNoneOfItsRoomsStanding) {
    FixtureHospital game(R"({"construction": {"therapy": {"rooms": ["therapy_2", "therapy_1"]}},
        "bonus": {"xray": {"command": {"addCabinet": {"context": "user", "cabinetId": "xray_2"}}}}})");
    game.Patch("constructionSet", "village", R"({"constructions": ["therapy", "xray"]})");
    game.Start();

    // The therapy construction is passed over because therapy_1 stands, although therapy_2, listed
    // first, does not. One standing room is enough.
    EXPECT_EQ(game.Get<ConstructionChecker>().GetCurrentConstruction()->Key, "xray");
    game.RunBonus("xray");
    // Once the bonus has added an x-ray room no construction is left, and the answer is null, so
    // callers must check for it.
    EXPECT_EQ(game.Get<ConstructionChecker>().GetCurrentConstruction(), nullptr);
}

TEST(ProgressChecks, OnlyResearchLevelsLockAnIllnessButAllLevelsDecideItsCure) {
    FixtureHospital game(R"({"constant": {"ResearchCabinetTypeId": "nurse"}, "illness": {
        "hiccups": {"requiredCabinets": []},
        "severe": {"requiredCabinets": [{"cabinetTypeId": "therapy", "minLevel": 2}]},
        "known": {"requiredCabinets": [{"cabinetTypeId": "nurse", "minLevel": 2}]},
        "unknown": {"requiredCabinets": [{"cabinetTypeId": "nurse", "minLevel": 3}]}}})");
    game.Start();
    // The stored level counts from zero: 1 meets a required level of 2 but not of 3, which is what
    // separates "known" from "unknown".
    game.Cabinet("nurse").SetLevel(1);
    const auto& helper = game.Get<IllnessHelper>();

    // Therapy is not the research type, so the unmet level of "severe" blocks its cure but does
    // not lock it. With no requirements at all, an illness is both unlocked and curable.
    for (const auto& [illness, unlocked, curable] : {std::tuple{"hiccups", true, true},
                                                     {"severe", true, false},
                                                     {"known", true, true},
                                                     {"unknown", false, false},
                                                     {"fracture", false, false}}) {
        EXPECT_EQ(helper.IsIllnessUnlocked(illness), unlocked) << illness;
        EXPECT_EQ(helper.IsIllnessCurable(illness), curable) << illness;
    }
    // An id missing from the table is an error, unlike a locked illness, which answers false.
    EXPECT_ERROR(helper.IsIllnessCurable("gout"), ArgumentError, "There is no such illness! id = [gout]");

    const auto& fracture = game.Configs.Manager.IllnessTable().At("fracture");
    // The result points into the config itself, so addresses are compared, not copies.
    EXPECT_THAT(IllnessExtensions::GetUnlockedRequiredCabinets(fracture, game.User()),
                testing::ElementsAre(&fracture.RequiredCabinets[0]));
}

} // namespace
} // namespace wardwell
