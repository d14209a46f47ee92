#include "platform/frame_pacing.h"

#include <gmock/gmock.h>

#include <tuple>
#include <vector>

namespace wardwell {
namespace {

using namespace std::chrono_literals;

TEST(FramePacing, TheSwapPacesAtMostSixtyFramesWhereItWaitsAndATimerElsewhere) {
    const std::vector<std::tuple<int, bool, FramePacing>> cases{
        {60, true, {1, false}},
        {59, true, {1, false}},
        // Rounded up from a display a hair over 60.
        {61, true, {1, false}},
        {120, true, {2, false}},
        // 72 would go over; 48 is the closest below.
        {144, true, {3, false}},
        {165, true, {3, false}},
        {240, true, {4, false}},
        // Slower than the game: every refresh is a frame.
        {30, true, {1, false}},
        // Nobody knows the rate, so only the timer can keep it.
        {0, true, {1, true}},
        {-1, true, {1, true}},
        {60, false, {0, true}},
        {144, false, {0, true}},
        {0, false, {0, true}},
    };
    for (const auto& [rate, blocks, pacing] : cases)
        EXPECT_EQ(PaceFrames(rate, blocks), pacing) << rate << (blocks ? " Hz, waiting swaps" : " Hz");
}

TEST(SwapWatch, GivesUpOnSwapsOnlyWhenFramesComeFasterThanTheyCould) {
    const auto watch = [](FramePacing pacing, int rate, std::chrono::nanoseconds frame) {
        SwapWatch swaps(pacing, rate);
        bool blocks = true;
        for (int index = 0; index < 120 && blocks; ++index) blocks = swaps.Observe(frame);
        return blocks;
    };
    EXPECT_TRUE(watch({2, false}, 120, 16ms));
    // Slow drawing only makes frames later.
    EXPECT_TRUE(watch({2, false}, 120, 40ms));
    EXPECT_TRUE(watch({1, false}, 60, 14ms));
    EXPECT_FALSE(watch({2, false}, 120, 2ms));
    EXPECT_FALSE(watch({1, false}, 60, 9ms));
    // A timer keeps the rate itself, so there is nothing to watch.
    EXPECT_TRUE(watch({0, true}, 60, 1ms));

    SwapWatch jittery({1, false}, 60);
    bool blocks = true;
    for (int index = 0; index < 600 && blocks; ++index) blocks = jittery.Observe(index % 2 ? 4ms : 29ms);
    EXPECT_TRUE(blocks) << "a late frame followed by a quick one is still a waiting swap";
}

} // namespace
} // namespace wardwell
