#include <gmock/gmock.h>

#include <functional>
#include <iostream>

#include "base/format.h"
#include "base/ordered_map.h"
#include "config/configs.h"
#include "model/player/location_entity.h"
#include "model/rooms/frame_entity.h"
#include "model/rooms/room_container.h"
#include "model/rules/cabinet_checker.h"
#include "model/wallet/wallet.h"
#include "support/base/log_recorder.h"
#include "support/headless/quest_follower.h"
#include "support/headless/shipped_hospital.h"

namespace wardwell {
namespace {

constexpr std::int64_t Minute = 60'000;
constexpr std::int64_t Hour = 60 * Minute;

#ifdef WARDWELL_SANITIZE
constexpr std::int64_t Deadline = 2 * Hour;
#else
constexpr std::int64_t Deadline = 12 * Hour;
#endif

bool Grows(std::string_view purchase) {
    return purchase.starts_with("build_") || purchase.starts_with("move_");
}

/// A way of spending. Every player builds each department and moves on when it can, or it would see one hospital only.
struct Spender {
    const char* Name;
    std::function<bool(std::string_view)> Buys;
    /// Plays the first 40 minutes, and then looks in for a few minutes every two hours.
    bool ChecksIn = false;
};

void PrintTo(const Spender& spender, std::ostream* out) {
    *out << spender.Name;
}

const Spender Spenders[] = {
    {"OneDepartment", [](std::string_view p) { return Grows(p) || p.starts_with("checkup_"); }},
    {"NoParkingNorResearch", [](std::string_view p) { return p != "parking" && p != "research"; }},
    {"OnlySpeed", [](std::string_view p) { return Grows(p) || p.ends_with("_speed"); }},
    {"ChecksIn", [](std::string_view) { return true; }, true},
};

/// The game time at which the player came to each location.
using Arrivals = OrderedMap<std::string, std::int64_t>;

/// Plays as a player would who stays at the screen throughout, or who looks in for a few minutes every two hours after
/// the first 40 minutes, until the player stands at the location or the deadline has passed.
Arrivals Play(ShippedHospital& game, QuestFollower& player, bool checksIn, std::string_view last,
              std::int64_t deadline) {
    Arrivals arrivals;
    for (std::int64_t lookedInAt = 0; game.Now() < deadline;) {
        const auto& here = game.Get<LocationEntity>().Config()->Key;
        if (!arrivals.Contains(here)) arrivals.Add(here, game.Now());
        if (here == last) break;
        if (checksIn && game.Now() >= 40 * Minute && lookedInAt + 5 * Minute <= game.Now()) {
            game.ComeBackAfter(2 * Hour);
            lookedInAt = game.Now();
        }
        player.PlayOneSecond();
    }
    return arrivals;
}

class UnevenSpenders : public testing::TestWithParam<Spender> {
protected:
    void SetUp() override {
        Game.Start();
        Player.Buys = GetParam().Buys;
        Player.SavesFor = Grows;
        Player.BeforeMoving = [this] { Weigh(); };
    }
    void TearDown() override { EXPECT_THAT(Log.Errors, testing::IsEmpty()); }

    double Earned() { return Game.User().Wallet().AmountEarned("coins").ToDouble(); }

    /// Expects that ten minutes with nobody tapping earn at least four fifths of the income shown, and that as long a
    /// time away pays no more than that.
    void Weigh() {
        const auto& location = Game.Get<LocationEntity>().Config()->Key;
        // The lines fill first.
        Game.Advance(Minute);
        const auto shown = Game.Get<CabinetChecker>().CalculateTotalEarningsPerMinute(1).ToDouble();
        const auto before = Earned();
        Game.Advance(10 * Minute);
        const auto earned = (Earned() - before) / 10;
        const auto beforeLeaving = Earned();
        Game.ComeBackAfter(10 * Minute);
        const auto away = (Earned() - beforeLeaving) / 10;
        std::cout << Format("  {0} at {1:0.#} min: shown {2:0.#}, earned {3:0.#} ({4:0}%), away {5:0.#}\n", location,
                            static_cast<double>(Game.Now()) / Minute, shown, earned, 100 * earned / shown, away);
        EXPECT_GE(earned, .8 * shown) << location;
        EXPECT_LE(away, earned) << location;
    }

    LogRecorder Log;
    ShippedHospital Game;
    QuestFollower Player{Game};
};

TEST_P(UnevenSpenders, EarnWhatTheGameShowsAtEveryLocation) {
    for (const auto& [location, time] : Play(Game, Player, GetParam().ChecksIn, "", Deadline))
        std::cout << Format("{0:0.#} min: {1}\n", static_cast<double>(time) / Minute, location);
    // A building site that is done holds the clock until the player opens it.
    while (Game.User().RoomContainer().FindFirst<FrameEntity>()) Player.PlayOneSecond();
    Weigh();
}

INSTANTIATE_TEST_SUITE_P(, UnevenSpenders, testing::ValuesIn(Spenders),
                         [](const testing::TestParamInfo<Spender>& info) { return info.param.Name; });

TEST(CheckingInPlayer, ComesToEachLocationAtThePaceOfOneWhoStays) {
    LogRecorder log;
    ShippedHospital game;
    game.Start();
    QuestFollower player{game};
    player.SavesFor = Grows;
    const auto arrivals = Play(game, player, true, "city", 6 * Hour);
    for (const auto& [location, time] : arrivals)
        std::cout << Format("{0:0.#} min: {1}\n", static_cast<double>(time) / Minute, location);
    ASSERT_TRUE(arrivals.Contains("city"));
    EXPECT_THAT(arrivals.At("town"), testing::AllOf(testing::Ge(30 * Minute), testing::Le(60 * Minute)));
    EXPECT_GE(arrivals.At("city"), 3 * Hour);
    EXPECT_THAT(log.Errors, testing::IsEmpty());
}

} // namespace
} // namespace wardwell
