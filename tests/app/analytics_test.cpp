/*
 * Launches a whole game against a recorded outside world and reads back the analytics events,
 * error lines and log lines it produced. Each test acts on services taken from the running game,
 * lets simulated time pass, then looks at what was reported. Replacement services and extra
 * profiler stages go in through the callback handed to the game's constructor.
 */
#include <gmock/gmock.h>

#include "app/loading/profiler/load_profiler_service.h"
#include "base/json.h"
#include "model/services/analytics_service.h"
#include "platform/vendor/reporting.h"
#include "support/game/test_game.h"

namespace wardwell {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(Analytics, AddsTheGlobalParametersAndRefusesAnEventThatRepeatsOne) {
    TestGame game;
    game.Launch().Play(1s);
    auto& analytics = game.Get<IAnalyticsService>();
    analytics.SendEvent("sample", {{"big", BigInteger(12)}, {"small", 12}});
    analytics.SendEvent("clash", {{"content_version", 1}});

    // The big integer 12 arrives as the text "12", the plain int 12 as a number.
    const auto event = game.Outside().ReportedEvents("sample").at(0);
    EXPECT_EQ(event.at("big"), "12");
    EXPECT_EQ(event.at("small"), 12);
    EXPECT_TRUE(event.at("soft_income").is_string());
    EXPECT_TRUE(game.Outside().ReportedEvents("clash").empty());
    // The match is on the complete list, so the start itself must log no error either.
    EXPECT_THAT(game.Logged.Errors,
                ElementsAre(HasSubstr("Cannot send logic error [Failed to send analytics event [clash] ")));
}

TEST(Analytics, LogsTheCrashEndpointWithoutItsKey) {
    struct KeyedReporter final : ICrashReporter {
        void SetDebugMode(bool) override {}
        std::string Endpoint() const override { return "https://secret@crashes.example/7"; }
        void CaptureMessage(const std::string&) override {}
    };
    // The expected line has the host straight after the slashes, so a line that still held the
    // part before the @ could not match.
    TestGame game({}, [](TestGame& starting) { starting.Services().Bind<KeyedReporter, ICrashReporter>(); });
    game.Launch();
    EXPECT_THAT(game.Logged.Lines, Contains(HasSubstr("https://crashes.example/7")));
}

TEST(LoadProfiler, ReportsEachStageOnceAndNamesTheOverdueOnes) {
    constexpr std::array<std::string_view, 1> Slow{"slow"};
    // Nothing in the launch completes this extra stage, so the profiler stays unfinished until the
    // test counts "slow" itself.
    TestGame game({}, [&](TestGame& starting) { starting.Get<LoadProfilerService>().AddRefBranch(Slow); });
    game.Launch();
    auto& profiler = game.Get<LoadProfilerService>();
    const auto reports = [&](const std::string& tag) { return game.Outside().ReportedEvents("tech_funnel_" + tag); };
    game.Play(21s);
    EXPECT_EQ(reports("create").at(0).at("step_id"), 0);
    // The trailing space belongs to the tag.
    EXPECT_EQ(reports("clock_service ").size(), 1u);
    EXPECT_EQ(reports("wrong_slow").size(), 1u);
    EXPECT_TRUE(reports("end").empty());

    profiler.IncrementRefCount("slow");
    profiler.IncrementRefCount("unknown");
    game.Frames(2);
    EXPECT_EQ(reports("end").size(), 1u);
    EXPECT_THAT(game.Logged.Errors, ElementsAre("_totalReferences not contain unknown"));
}

} // namespace
} // namespace wardwell
