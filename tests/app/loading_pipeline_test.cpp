/*
 * Feeds steps to the loading buffers of a launched game and checks the order in which they end,
 * the errors they report and the views and popups they cause. Most steps wait on a trigger that
 * the test fires by hand, so it decides which one ends first. Every end is recorded by name, with
 * the error text if there was one. Frames have to pass after queueing or ending a step before the
 * result can be seen.
 */
#include <gmock/gmock.h>

#include "app/lifecycle/cancellation_service.h"
#include "app/loading/dispatcher/dispatching_buffers.h"
#include "app/loading/dispatcher/loading_errors.h"
#include "app/loading/steps/bt_decorators.h"
#include "app/loading/steps/bt_queue.h"
#include "app/loading/steps/bt_waits.h"
#include "config/configs.h"
#include "support/base/throws.h"
#include "support/game/recording_windows.h"
#include "support/game/test_game.h"

namespace wardwell {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// Buffer and Ended stand before the game and are therefore destroyed after it, so callbacks made
// while the game goes down still find them.
struct LoadingPipeline : testing::Test {
    using Link = std::shared_ptr<BtTriggerData::Deferred>;

    LoadingPipeline() { Game.Launch(); }

    /// Queues a step that waits for the returned link.
    Link Queue(const std::string& name, LoaderStyle style = LoaderStyle::None) {
        Link link;
        // The step gets the address of a local variable, so the link has to be filled by the time
        // the frames below have run.
        Buffer->StartLoading({std::make_shared<BtTriggerData>(name, &link), style, nullptr, Record(name)});
        Game.Frames(2);
        return link;
    }
    void End(const Link& link, BtResult result = {}) {
        link->TryAssign(std::move(result));
        Game.Frames(3);
    }
    std::function<void(const BtResult&)> Record(const std::string& name) {
        return [this, name](const BtResult& result) {
            Ended.push_back(result.HasError ? name + ": " + ErrorMessage(result.Error) : name);
        };
    }
    RecordingWindows& Windows() { return Game.Get<RecordingWindows>(); }
    BtNodePtr Make(const BtDataPtr& data) { return Game.Get<IBtNodeFactory>().Create(data); }

    DispatchingServiceBufferBase* Buffer = nullptr;
    std::vector<std::string> Ended;
    TestGame Game{{}, [this](TestGame& game) {
                      RecordingWindows::InstallTo(game.Services());
                      Buffer = &game.Get<DispatchingServiceBufferMain>();
                  }};
};

TEST_F(LoadingPipeline, AnOlderStepWaitsForEveryNewerOne) {
    // The older step is finished first, yet its callback is held back until the newer one has
    // ended as well.
    const auto older = Queue("older");
    const auto newer = Queue("newer");
    End(older);
    EXPECT_THAT(Ended, IsEmpty());
    End(newer);
    EXPECT_THAT(Ended, ElementsAre("newer", "older"));
}

TEST_F(LoadingPipeline, AQueueRunsItsStepsInOrderAndNamesTheOneThatFails) {
    Link gate;
    // Used in two places that must not run: behind a condition that is false, and after the step
    // that fails. An hour's wait in either would keep the queue from ending.
    const auto never = std::make_shared<BtDelayData>("never", 1h);
    BtQueueData steps("chores");
    steps.Add(std::make_shared<BtCallbackData>(std::make_shared<BtQueueData>("empty"), Record("empty")))
        .Add(std::make_shared<BtConditionalData>([] { return false; }, never))
        .Add(std::make_shared<BtCallbackData>(std::make_shared<BtDelayData>("nap", 1s), Record("nap")))
        .Add(std::make_shared<BtConditionalData>([] { return true; }, std::make_shared<BtQueueData>("nothing")))
        .Add(std::make_shared<BtCallbackData>(std::make_shared<BtTriggerData>("gate", &gate), Record("gate")))
        .Add(never);
    Buffer->StartLoading({.Data = std::make_shared<BtQueueData>(steps), .DoneAction = Record("all")});

    // The nap takes one second, so it is still running at 900 ms and over at 1100 ms.
    Game.Play(900ms);
    EXPECT_THAT(Ended, ElementsAre("empty"));
    Game.Play(200ms);
    gate->TryAssign(BtResult::CreateWithError(std::make_exception_ptr(Error("jammed"))));
    // The gate already holds its error, and this second result does not replace it; the call is
    // here for the frames it runs.
    End(gate);
    EXPECT_THAT(Ended,
                ElementsAre("empty", "nap", "gate: jammed", "all: BTQueueProcessor chores failed step gate: jammed"));
    // The player sees the inner message, without the names of the queue and the step.
    EXPECT_THAT(Windows().Popups, ElementsAre("error: jammed"));
    EXPECT_THAT(Game.Logged.Lines, testing::Contains("LoaderAnalytics: Step [empty] is completed on Start"));
}

TEST_F(LoadingPipeline, AFailureOutsideAStepsTurnEndsOnlyItsOwnEntry) {
    // No node exists for this kind of data, so the entry fails before it has a step to run.
    struct Stranger final : IBtData {
        std::string Name() const override { return "stranger"; }
    };
    // Throws when told of success and is then called once more with that error, which is why
    // "touchy" is recorded twice.
    const auto failOnSuccess = [&](const BtResult& result) {
        Record("touchy")(result);
        if (!result.HasError) throw ServerError();
    };
    Buffer->StartLoading({.Data = std::make_shared<Stranger>(), .DoneAction = Record("stranger")});
    Buffer->StartLoading({.Data = std::make_shared<BtQueueData>("empty"), .DoneAction = failOnSuccess});
    Game.Frames(2);

    EXPECT_THAT(Ended, ElementsAre(testing::StartsWith("stranger: Failed to resolve Node for Data"), "touchy",
                                   testing::StartsWith("touchy: ")));
    // The one popup belongs to the stranger.
    EXPECT_EQ(Windows().Popups.size(), 1u) << "a server error is silent";
}

TEST_F(LoadingPipeline, OnlyTheEntryThatCoversTheOthersHasAView) {
    const auto& alias = Game.Get<IConfigManager>().LocalizationAlias();
    const auto first = Queue("first", LoaderStyle::BuyThrobberStep1);
    const auto plain = Queue("plain");
    EXPECT_THAT(Windows().Views(), ElementsAre(alias.UiLoaderBuyProductThrobberStep1TextRef()->Text()));

    // The full screen covers the throbbers, including the one queued after it. Once both have
    // ended, the view goes to whichever remaining entry covers the rest.
    const auto screen = Queue("screen", LoaderStyle::Screen);
    const auto hidden = Queue("hidden", LoaderStyle::BuyThrobberStep2);
    EXPECT_THAT(Windows().Views(), ElementsAre("screen"));
    End(hidden);
    End(screen);

    const auto second = Queue("second", LoaderStyle::BuyThrobberStep2);
    EXPECT_THAT(Windows().Views(), ElementsAre(alias.UiLoaderBuyProductThrobberStep2TextRef()->Text()));
    // Newest first, since an older step cannot end before the newer ones.
    for (const auto& link : {second, plain, first}) End(link);
    EXPECT_THAT(Windows().Views(), IsEmpty());
}

TEST_F(LoadingPipeline, TheBackgroundShowsNothing) {
    // Queue works through this pointer, so changing it sends the next step to the background.
    Buffer = &Game.Get<DispatchingServiceBufferBackground>();
    const auto link = Queue("quiet", LoaderStyle::Screen);
    EXPECT_THAT(Windows().Views(), IsEmpty());
    End(link, BtResult::CreateWithError(std::make_exception_ptr(Error("lost"))));
    EXPECT_THAT(Ended, ElementsAre("quiet: lost"));
    EXPECT_THAT(Windows().Popups, IsEmpty());
}

TEST_F(LoadingPipeline, AWatchdogCancelsAStepThatOverstays) {
    const BtCancellationSource source;
    // The node is built directly and stepped by hand, without a buffer, so the error comes
    // straight out of Process. The step and the watchdog share one cancellation source.
    const auto step = Make(std::make_shared<BtDelayData>("slow", 1s, source.Token()));
    const auto watchdog = Game.Get<ICancellationServiceFactory>().Create();
    watchdog->Start("test", 500ms, source);

    Game.Play(400ms);
    step->Process();
    // The clock now stands at 1.4 s, past the watchdog's limit of 500 ms, which had not been
    // reached at the first call.
    Game.Play(1s);
    EXPECT_ERROR(step->Process(), Error, "BtCancellationSource default exception");
}

} // namespace
} // namespace wardwell
