/*
 * Runs ads and analytics events through a whole game with a scripted ad network and recorded
 * windows. An ad test typically queues a wait for loading and then the showing, plays time forward
 * and reads the outcome, the popups and the reported events. The outcome arrives by callback, so
 * the game must advance before it is checked. The later tests call the analytics service directly
 * and move the first-open date or the watched-ad count to reach the edges of their limits.
 */
#include <gmock/gmock.h>

#include "app/loading/dispatcher/dispatching_buffers.h"
#include "app/loading/steps/bt_queue.h"
#include "app/services/ads/ads_nodes.h"
#include "app/services/ads/ads_service.h"
#include "app/services/analytics/event_analytics_service.h"
#include "base/json.h"
#include "config/configs.h"
#include "model/player/analytics_data_storage.h"
#include "model/player/parameter_container.h"
#include "platform/settings_store.h"
#include "support/game/recording_windows.h"
#include "support/game/test_game.h"

namespace wardwell {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

struct Ads : testing::Test {
    /// Does what an ad button does.
    void Ask() {
        // An old outcome would end the next wait in ExpectFailure at once.
        Outcome.reset();
        const auto steps = std::make_shared<BtQueueData>("gift");
        steps->Add(std::make_shared<AdsLoadWaitData>()).Add(std::make_shared<AdsShowData>("gift"));
        Game.Get<DispatchingServiceBufferMain>().StartLoading(
            {.Data = steps, .DoneAction = [this](const BtResult& result) { Outcome = result; }});
        // Lets the queue start, so that the waiting window is up when this returns.
        Game.Frames();
    }
    void WaitForTheAd() {
        ASSERT_TRUE(Game.PlayUntil([&] { return Windows().Ad; }));
    }
    template <class Kind>
    void ExpectFailure(const std::vector<std::string>& popups) {
        ASSERT_TRUE(Game.PlayUntil([&] { return Outcome.has_value(); }));
        EXPECT_TRUE(ErrorIs<Kind>(InnermostError(Outcome->Error))) << DescribeError(Outcome->Error);
        // Takes the popups out of the record, so each failure is judged by its own.
        EXPECT_EQ(std::exchange(Windows().Popups, {}), popups);
        EXPECT_FALSE(Windows().CancelWaiting || Windows().Ad);
    }
    std::vector<std::string> Results(const char* event) {
        std::vector<std::string> results;
        // A missing field becomes empty: a load without a placement reads /ad_loaded.
        for (const auto& parameters : Game.Outside().ReportedEvents(event))
            results.push_back(parameters.value("placement", "") + "/" + parameters.value("result", ""));
        return results;
    }
    std::int64_t AvailabilityParameter() {
        return Game.Get<ParameterContainer>().GetParameterValue(
            Game.Get<IConfigManager>().Constant().AdsRewardedAvailableParameterIdRef());
    }
    RecordingWindows& Windows() { return Game.Get<RecordingWindows>(); }
    LocalAdMediation& Network() { return Game.Outside().LocalAds(); }

    TestGame Game{{}, [](TestGame& game) { RecordingWindows::InstallTo(game.Services()); }};
    std::optional<BtResult> Outcome;
};

TEST_F(Ads, AWatchedAdSucceedsOnceAndTheNextOneLoads) {
    Game.Launch();
    Ask();
    EXPECT_TRUE(Windows().CancelWaiting);
    WaitForTheAd();
    EXPECT_FALSE(Windows().CancelWaiting);
    // The loaded ad is in use while it shows; the value is 1 again once the next has loaded.
    EXPECT_EQ(AvailabilityParameter(), 0);

    Game.Play(6s);
    ASSERT_TRUE(Outcome);
    EXPECT_FALSE(Outcome->HasError);
    EXPECT_FALSE(Windows().Ad);
    EXPECT_EQ(AvailabilityParameter(), 1);
    EXPECT_THAT(Results("video_ads_available"), ElementsAre("/ad_loaded", "gift/success", "/ad_loaded"));
    EXPECT_THAT(Results("video_ads_watch"), ElementsAre("gift/rewarded", "gift/dismissed"));
    EXPECT_EQ(Game.Outside().ReportedEvents("total_revenue").size(), 1u);
    EXPECT_EQ(Game.Get<AnalyticsDataStorage>().WatchedAdsDayZero(), 1);
}

TEST_F(Ads, EachFailureHasItsKindAndOnlyTheNetworksFaultsShowAPopup) {
    // Set before Launch, so that the very first load already fails.
    Network().Scripted().FailToLoad = true;
    Game.Launch();
    Ask();
    // The player gives up the wait, which is no fault of the network and shows no popup.
    Windows().CancelWaiting();
    ExpectFailure<UserCancelError>({});
    Ask();
    ExpectFailure<AdsVideoLoadingTimeout>({"video error"});

    // Assigning a whole script also clears FailToLoad.
    Network().Scripted() = {.FailToDisplay = true};
    Ask();
    ExpectFailure<AdsVideoDisplayError>({"video error"});

    Network().Scripted() = {};
    Ask();
    WaitForTheAd();
    // Closing before the reward is the player's choice, so no popup is expected.
    Windows().Ad->Dismiss();
    ExpectFailure<AdsVideoNoReward>({});

    // Drops the ad that is ready; the showing is then started without the waiting step, so it must
    // itself find that none is ready.
    Network().Expire();
    Outcome.reset();
    Game.Get<DispatchingServiceBufferMain>().StartLoading(
        {.Data = std::make_shared<AdsShowData>(""),
         .DoneAction = [this](const BtResult& result) { Outcome = result; }});
    ExpectFailure<AdsVideoNotReady>({"video error"});
    EXPECT_EQ(Results("video_ads_available").back(), "rewarded/not_available");
}

TEST_F(Ads, WhereConsentAppliesItIsAskedOnceAndNothingLoadsBefore) {
    Network().Scripted().Consent = ConsentRules::Apply;
    Game.Launch().Play(2s);
    EXPECT_FALSE(Game.Get<IAdsService>().IsRewardedAdReady());
    Windows().AnswerTerms(false);
    Game.Play(1s);
    // A refusal still lets ads load; it is the missing answer that holds them back.
    EXPECT_TRUE(Game.Get<IAdsService>().IsRewardedAdReady());

    Game.Close();
    EXPECT_EQ(Game.Outside().Settings().Get("ConsentGDPR"), "False");
    Network().Scripted().Consent = ConsentRules::Apply;
    Game.Launch().Play(1s);
    // No question is pending in the second run, because the answer was stored.
    EXPECT_FALSE(Windows().AnswerTerms);
    EXPECT_EQ(Network().UserConsent(), false);
    EXPECT_TRUE(Game.Get<IAdsService>().IsRewardedAdReady());
}

TEST_F(Ads, InterstitialRetriesBackOff) {
    Game.Launch().Play(1s);
    Network().Scripted().FailToLoad = true;
    Game.Get<AdsService>().InitializeInterstitialAds();
    Game.Play(15s); // Loads fail after 0.5, 3 and 7.5 seconds, and next after 16.
    // Fifteen seconds lies between the third failure and the next. The gaps of 2.5, 4.5 and 8.5
    // seconds fit waits of 2, 4 and 8 plus half a second of loading.
    EXPECT_EQ(std::ranges::count(Results("video_ads_available"), "/load_failed"), 3);
}

TEST(EventAnalytics, AReturnCountsOnlyOnTheSecondDay) {
    TestGame game;
    auto& service = game.Launch().Get<EventAnalyticsService>();
    auto& data = game.Get<AnalyticsDataStorage>();
    // Ages are in seconds, 86400 to a day: exactly one day is too early, one second more counts,
    // exactly two days still counts, and one second beyond ends the new state without an event.
    // EventsSoFar is a running total.
    const struct {
        int Age;
        bool StaysNew;
        std::size_t EventsSoFar;
    } cases[] = {{86400, true, 0}, {86401, false, 1}, {172800, false, 2}, {172801, false, 2}};
    for (const auto& [age, staysNew, eventsSoFar] : cases) {
        data.SetIsNewUser(true);
        data.SetFirstOpen(game.Outside().Time().UtcNow() - std::chrono::seconds(age));
        service.SendReturnFirstDayEvent();
        // The repeat must add nothing, as the first call has cleared the flag where an event was
        // sent.
        service.SendReturnFirstDayEvent();
        EXPECT_EQ(data.IsNewUser(), staysNew) << age;
        EXPECT_EQ(game.Outside().ReportedEvents("return_day1").size(), eventsSoFar) << age;
    }
}

TEST(EventAnalytics, TheTwentyFourthAdOfTheFirstDayIsReportedAndLaterStartsLookBack) {
    TestGame game;
    game.Launch();
    const auto watch = [&](int ads) {
        for (; ads > 0; --ads) game.Get<EventAnalyticsService>().SendAdsWatcherZeroDayEvent();
        return game.Outside().ReportedEvents("ads_top25_day0").size();
    };
    EXPECT_EQ(watch(23), 0u);
    // These are ads 24 to 26: the 24th is reported, the next two are not.
    EXPECT_EQ(watch(3), 1u);

    // 25 hours is 90000 seconds, which falls within the second day.
    game.Relaunch(25h);
    EXPECT_EQ(game.Outside().ReportedEvents("return_day1").size(), 1u);
    game.Get<AnalyticsDataStorage>().SetWatchedAdsDayZero(23);
    EXPECT_EQ(watch(1), 1u);
}

} // namespace
} // namespace wardwell
