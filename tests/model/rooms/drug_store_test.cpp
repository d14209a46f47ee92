/*
 * Drives the pharmacy room of a headless hospital through its timed periods by moving the game
 * clock, then checks the change events, the analytics and the next tick that result.
 */
#include <gmock/gmock.h>

#include "model/rooms/drug_store_entity.h"
#include "model/rooms/room_container.h"
#include "support/headless/fixture_hospital.h"

namespace wardwell {
namespace {

struct DrugStoreTest : testing::Test, FixtureHospital {
    DrugStoreEntity& Store() const { return *User().RoomContainer().FindFirst<DrugStoreEntity>(); }

    static AnalyticsParameters Vending(const char* action) { return {{"name", "pharmacy"}, {"action", action}}; }
};

TEST_F(DrugStoreTest, AnnouncesEachPeriodOnceAndWaitsToBeRestarted) {
    Start();
    std::vector<bool> changes;
    const auto subscription = Store().OnDoneChanged.Subscribe([&](bool isDone) { changes.push_back(isDone); });

    AdvanceTo(Store().DoneAt() - 1);
    EXPECT_FALSE(Store().IsDone());
    // The clock is now past the end, so the extra Tick must not announce the same period twice.
    // SetWork counts the next period from the current time: 100,000 plus 30,000 gives 130,000.
    AdvanceTo(100'000);
    Store().Tick();
    Act([&] { Store().SetWork(); });
    EXPECT_EQ(Store().DoneAt(), 130'000);
    AdvanceTo(130'000);

    EXPECT_THAT(changes, testing::ElementsAre(true, false, true));
    EXPECT_THAT(Analytics.Sent("vending"),
                testing::ElementsAre(Vending("available"), Vending("collect"), Vending("available")));
}

TEST_F(DrugStoreTest, APeriodThatEndedWhileTheGameWasClosedIsDoneAtTheFirstStep) {
    Start();
    Reload();
    // The clock jumps without a step, so the end of the period is only noticed by the step of zero
    // that follows.
    Game().ResetTicks(500'000);
    Advance(0);

    EXPECT_TRUE(Store().IsDone());
    EXPECT_EQ(Store().NextTickAt(), NeverTick);
}

} // namespace
} // namespace wardwell
