/*
 * Checks a queue of small jobs that run in the time a frame has left. A step is a function that
 * returns true to be called again and false when it is finished, and Run calls the steps in order
 * until its deadline.
 */
#include "engine/runtime/idle_work.h"

#include <gmock/gmock.h>

#include <thread>
#include <utility>

#include "engine/scene/scene.h"
#include "support/base/log_recorder.h"

namespace wardwell {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

TEST(IdleWork, RunsStepsInTurnAndStartsNoneOnceTheFramesTimeIsUp) {
    Scene scene;
    IdleWork work(scene);
    std::vector<std::string> done;
    // The closure keeps its count between calls, hence mutable: 3, 2 and 1 are noted, and the call
    // that reaches 0 returns false. Until then the next step waits.
    work.Add([&, left = 3]() mutable {
        done.push_back("letter " + std::to_string(left));
        return --left > 0;
    });
    work.Add([&] {
        done.push_back("template");
        // Adding from within a running step must work; the new step goes to the end and still runs
        // in the same call.
        work.Add([&] { return done.push_back("added"), false; });
        return false;
    });

    work.Run(Clock::now() - milliseconds(1));
    EXPECT_TRUE(done.empty());
    work.Run(Clock::now() + std::chrono::seconds(10));
    EXPECT_THAT(done, testing::ElementsAre("letter 3", "letter 2", "letter 1", "template", "added"));
    EXPECT_TRUE(work.IsDone());

    // A step that outlasts the time is the last to start in that frame.
    int slowSteps = 0;
    work.Add([&] { return ++slowSteps, std::this_thread::sleep_for(milliseconds(5)), true; });
    work.Run(Clock::now() + milliseconds(1));
    EXPECT_EQ(slowSteps, 1);
    EXPECT_FALSE(work.IsDone());
}

TEST(IdleWork, AStepThatWaitsForTheNextFrameIsTheLastBeforeIt) {
    Scene scene;
    IdleWork work(scene);
    std::vector<std::string> done;
    work.Add([&, shown = false]() mutable {
        if (std::exchange(shown, true)) return done.push_back("drawn"), false;
        done.push_back("shown");
        // The step stays at the head, so the one behind may not overtake it, and a second Run with
        // time left does nothing until BeginFrame.
        work.WaitForNextFrame();
        return true;
    });
    work.Add([&] { return done.push_back("next"), false; });
    const auto later = Clock::now() + std::chrono::seconds(10);
    work.Run(later);
    EXPECT_THAT(done, testing::ElementsAre("shown"));
    work.Run(later);
    EXPECT_THAT(done, testing::ElementsAre("shown")) << "in the same frame";
    scene.BeginFrame(1 / 60.f);
    work.Run(later);
    EXPECT_THAT(done, testing::ElementsAre("shown", "drawn", "next"));
}

TEST(IdleWork, AStepThatFailsIsLoggedAndDroppedAndTheRestGoOn) {
    const LogRecorder log;
    Scene scene;
    IdleWork work(scene);
    int runs = 0;
    work.Add([&]() -> bool {
        ++runs;
        // Throwing ends the step as returning false would: one run of each makes 2.
        throw Error("a broken file");
    });
    work.Add([&] { return ++runs, false; });
    work.Run(Clock::now() + std::chrono::seconds(10));
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(work.IsDone());
    EXPECT_THAT(log.Errors, testing::Contains(testing::HasSubstr("a broken file")));
}

} // namespace
} // namespace wardwell
