#include <gmock/gmock.h>

#include <functional>
#include <iostream>

#include "base/format.h"
#include "config/configs.h"
#include "model/player/location_entity.h"
#include "model/rooms/frame_entity.h"
#include "model/rooms/room_container.h"
#include "model/rules/cabinet_checker.h"
#include "model/rules/construction_checker.h"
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

const Spender Spenders[] = {
    {"OneDepartment", [](std::string_view p) { return Grows(p) || p.starts_with("checkup_"); }},
    {"NoParkingNorResearch", [](std::string_view p) { return p != "parking" && p != "research"; }},
    {"OnlySpeed", [](std::string_view p) { return Grows(p) || p.ends_with("_speed"); }},
    {"ChecksIn", [](std::string_view) { return true; }, true},
};

/// Plays as a player would who stays at the screen throughout, or who looks in for a few minutes every two hours after
/// the first 40 minutes, until the quest is completed or the deadline has passed.
void Play(ShippedHospital& game, QuestFollower& player, bool checksIn, const std::string& quest,
          std::int64_t deadline) {
    for (std::int64_t lookedInAt = 0; game.Now() < deadline && !player.Completed.Contains(quest);) {
        if (checksIn && game.Now() >= 40 * Minute && lookedInAt + 5 * Minute <= game.Now()) {
            game.ComeBackAfter(2 * Hour);
            lookedInAt = game.Now();
        }
        player.PlayOneSecond();
    }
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
    Play(Game, Player, GetParam().ChecksIn, "build_brain", Deadline);
    // A building site that is done holds the clock until the player opens it.
    while (Game.User().RoomContainer().FindFirst<FrameEntity>()) Player.PlayOneSecond();
    Weigh();
}

INSTANTIATE_TEST_SUITE_P(, UnevenSpenders, testing::ValuesIn(Spenders),
                         [](const testing::TestParamInfo<Spender>& info) { return info.param.Name; });

} // namespace
} // namespace wardwell
