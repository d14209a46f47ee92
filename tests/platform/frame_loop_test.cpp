/*
 * Drives FrameLoop with the Loop fixture as its frame target and checks what comes out: exit
 * statuses, counts of updates and draws, idle time, stored settings and a screenshot. Tests shape
 * a run through Options, then hook into single frames with EachFrame and EachDraw. A set
 * Options.Frames gives a run of fixed length, and an empty one gives play that lasts until
 * something quits it. The command line that fills such options is checked first, without a loop.
 */
#include "platform/frame_loop.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gmock/gmock.h>

#include <csignal>
#include <sstream>

#include "platform/application.h"
#include "platform/deferred_calls.h"
#include "platform/desktop/sqlite_settings_store.h"
#include "platform/desktop/termination_signals.h"
#include "platform/input_queue.h"
#include "support/base/log_recorder.h"
#include "support/base/throws.h"
#include "support/platform/test_platform.h"

namespace wardwell {
namespace {

std::variant<LaunchOptions, int> Parse(std::vector<const char*> arguments, std::string* printed = nullptr) {
    arguments.insert(arguments.begin(), "wardwell");
    std::ostringstream out, errors;
    auto result = ParseLaunchOptions(static_cast<int>(arguments.size()), arguments.data(), out, errors);
    if (printed) *printed = out.str();
    return result;
}

TEST(LaunchOptions, ReadsEachOptionAndRefusesNonsense) {
    // Values are given both after a space and after an equals sign. 010 has to be read as decimal
    // ten, not octal eight, and the seed is the largest number that fits in 64 bits.
    const auto options =
        std::get<LaunchOptions>(Parse({"--data-dir", "my data", "--size", "768x1024", "--headless", "--frames", "010",
                                       "--seed=18446744073709551615", "--dev", "--check-frames"}));
    EXPECT_EQ(options.DataDir, "my data");
    EXPECT_EQ(options.Size, (PixelSize{768, 1024}));
    EXPECT_EQ(options.Frames, 10);
    EXPECT_EQ(options.Seed, UINT64_MAX);
    EXPECT_TRUE(options.Headless && options.Dev && options.CheckFrames);

    // Each argument is parsed alone, which is why --check-frames is refused here although the full
    // command line above accepts it.
    for (const char* wrong : {"--size=540", "--size=0x960", "--size=540x960x2", "--frames=-1", "--frames=1.5",
                              "--frames", "--seed=-1", "--check-frames", "--bogus", "stray"})
        EXPECT_EQ(std::get<int>(Parse({wrong})), ExitBadOptions) << wrong;

    std::string printed;
    EXPECT_EQ(std::get<int>(Parse({"--version"}, &printed)), ExitClean);
    EXPECT_EQ(printed, Application::Version() + "\n");
}

struct Loop : testing::Test, IFrameTarget {
    void Update(float) override {
        ++Frames;
        // The counter goes up first, so a hook that reads Frames sees the number of its own frame,
        // starting with 1.
        if (EachFrame) EachFrame();
    }
    void Draw() override {
        ++Draws;
        if (EachDraw) EachDraw();
    }
    int EscapedErrors() const override { return Errors; }
    void Idle(std::chrono::steady_clock::time_point until) override {
        Idles.push_back({Draws, until - std::chrono::steady_clock::now()});
    }

    // Has to be declared before Options, whose initialiser calls Folder.Path(); members are built
    // in the order of declaration.
    TempFolder Folder;
    LaunchOptions Options{.DataDir = Folder.Path(), .ContentDir = Folder.Path(), .Headless = true, .Frames = 60};
    std::function<void()> EachFrame, EachDraw;
    int Frames = 0, Draws = 0, Errors = 0;
    /// How many draws came before each, and how long it was given.
    std::vector<std::pair<int, std::chrono::nanoseconds>> Idles;
};

TEST_F(Loop, RunsItsFramesThenGoesToTheBackgroundAndQuits) {
    Platform platform(Options);
    Stopwatch stopwatch(platform.Time());
    stopwatch.Start();
    // The quit handler adds to what the pause handler stored, so the final text proves the order:
    // pausing comes first, then quitting.
    const auto pause = platform.App().PauseChanged.Subscribe([&](bool) { platform.Settings().Set("Story", "paused"); });
    const auto quit = platform.App().Quitting.Subscribe(
        [&] { platform.Settings().Set("Story", *platform.Settings().Get("Story") + ", quit"); });

    EXPECT_EQ(FrameLoop(platform, *this).Run(), ExitClean);
    EXPECT_EQ(Frames, 60);
    EXPECT_EQ(Draws, 0);
    // Sixty frames make exactly 1000 ms, which can be relied on only if a fixed run moves the
    // platform's clock by a set step instead of following real time.
    EXPECT_EQ(stopwatch.ElapsedMilliseconds(), 1000);
    // A second store reads the file while the platform is still alive, so the run itself must have
    // flushed the settings.
    EXPECT_EQ(SqliteSettingsStore(Folder.Path() / "settings.db").Get("Story"), "paused, quit");
}

TEST_F(Loop, AnEscapedErrorFailsAFixedRunButNotAPlayersGame) {
    const LogRecorder log;
    const auto run = [&] {
        Platform platform(Options);
        platform.Deferred().Post([] { throw Error("from a service"); });
        EachFrame = [&] { platform.App().Quit(); };
        return FrameLoop(platform, *this).Run();
    };
    EXPECT_EQ(run(), ExitFailure);
    Options.Frames.reset();
    EXPECT_EQ(run(), ExitClean);
    EXPECT_EQ(Frames, 2);
}

TEST_F(Loop, ASignalClosesTheGameAsAPlayerWould) {
    Options.Frames.reset();
    const auto run = [&] {
        CatchTerminationSignals();
        Platform platform(Options);
        EachFrame = [] { std::raise(SIGTERM); };
        const int status = FrameLoop(platform, *this).Run();
        // EXPECT_EXIT runs this in a child process, whose counters the parent can't see, so the
        // checks are folded into the exit status. 42 can't be mistaken for an ordinary success or
        // failure.
        _exit(status == ExitClean && platform.App().IsPaused() && Frames == 1 ? 42 : 1);
    };
    EXPECT_EXIT(run(), testing::ExitedWithCode(42), "");
}

TEST_F(Loop, AHeadlessScreenshotDrawsOnlyTheLastFrameTheRightWayUp) {
    Options.Size = {64, 32};
    Options.Screenshot = Folder.Path() / "shot.png";
    Platform platform(Options);
    EachDraw = [] {
        constexpr unsigned ScissorTest = 0x0C11, ColorBuffer = 0x4000;
        // The function type is built from the arguments as passed, with no conversion to what GL
        // declares. Each one must therefore have the exact type: 1.0f and not 1.0, and an unsigned
        // mask.
        const auto gl = [](const char* name, auto... arguments) {
            reinterpret_cast<void (*)(decltype(arguments)...)>(SDL_GL_GetProcAddress(name))(arguments...);
        };
        gl("glClear", ColorBuffer);
        gl("glEnable", ScissorTest);
        // GL counts rows from the bottom, so y 16 with height 16 covers the upper half of the 32
        // rows, and only that half turns red.
        gl("glScissor", 0, 16, 64, 16);
        gl("glClearColor", 1.0f, 0.0f, 0.0f, 0.0f);
        gl("glClear", ColorBuffer);
    };
    ASSERT_EQ(FrameLoop(platform, *this).Run(), ExitClean);
    EXPECT_EQ(Draws, 1);

    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(IMG_Load(Options.Screenshot.c_str()),
                                                                           SDL_FreeSurface);
    ASSERT_TRUE(picture);
    EXPECT_EQ((PixelSize{picture->w, picture->h}), Options.Size);
    // The first pixel in memory is the top left one, so red here shows the picture is the right
    // way up. The frame was cleared with alpha 0, yet the file has to be opaque.
    EXPECT_THAT(std::span(static_cast<const std::uint8_t*>(picture->pixels), 4), testing::ElementsAre(255, 0, 0, 255));
}

TEST_F(Loop, TheWindowReportsTheMouseAsAFingerAndMinimisingAsTheBackground) {
    TestPlatform platform({.ContentDir = Folder.Path(), .Graphics = true});
    SDL_Event events[] = {
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .state = 1}},
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = 1, .x = 135, .y = 240}},
        {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}},
        {.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}}};
    for (auto& event : events) SDL_PushEvent(&event);
    FrameLoop(platform, *this).Step();

    const auto input = platform.Input().Take();
    ASSERT_EQ(input.size(), 2u);
    // The right button leaves no touch. For the left one x stays 135 while y goes from 240 to 720;
    // the two add up to 960, as when a height is counted from the other edge.
    EXPECT_THAT(std::get<RawTouch>(input[0]), testing::FieldsAre(TouchPhase::Down, 0, 135, 720));
    EXPECT_TRUE(std::holds_alternative<RawBackKey>(input[1]));
    EXPECT_TRUE(platform.App().IsPaused());
    EXPECT_EQ(Frames, 0);
}

TEST_F(Loop, AHiddenOrMinimisedWindowIsTheBackgroundAndDrawsNothing) {
    // Once named, the driver that shows nothing opens a window like any other.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Options.Headless = false;
    Options.Size = {64, 64};
    Options.Frames = 3;
    using Events = std::vector<SDL_WindowEventID>;
    // Each case pairs the events sent with the updates and draws expected from a run of three
    // frames. With a window left hidden or minimised the run still ends cleanly, but without a
    // single one.
    const std::vector<std::pair<Events, int>> cases{{{}, 3},
                                                    {{SDL_WINDOWEVENT_HIDDEN}, 0},
                                                    {{SDL_WINDOWEVENT_MINIMIZED}, 0},
                                                    {{SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN}, 3},
                                                    {{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}, 3}};
    for (const auto& [events, frames] : cases) {
        Frames = Draws = 0;
        Platform platform(Options);
        for (const auto id : events) {
            SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(id)}};
            SDL_PushEvent(&event);
        }
        EXPECT_EQ(FrameLoop(platform, *this).Run(), ExitClean);
        EXPECT_EQ(Frames, frames) << events.size();
        EXPECT_EQ(Draws, frames) << events.size();
    }
    unsetenv("SDL_VIDEODRIVER");
}

TEST_F(Loop, WhatADrawnFrameOfPlayLeavesOfItsTimeGoesToTheWorkThatWaitsAndAFixedRunLeavesNone) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Options.Headless = false;
    Options.Size = {64, 64};
    const auto run = [&] {
        Platform platform(Options);
        EachFrame = [&] {
            if (Frames == 3) platform.App().Quit();
        };
        return FrameLoop(platform, *this).Run();
    };
    EXPECT_EQ(run(), ExitClean);
    // Options.Frames is still 60 here, so this run counts as a fixed one even though the hook
    // quits it in its third frame.
    EXPECT_TRUE(Idles.empty());

    Options.Frames.reset();
    Frames = Draws = 0;
    EXPECT_EQ(run(), ExitClean);
    ASSERT_EQ(Idles.size(), 3u);
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(Idles[frame].first, frame + 1) << "after the frame is drawn";
        EXPECT_LE(Idles[frame].second, FrameLoop::FrameTime);
    }
    unsetenv("SDL_VIDEODRIVER");
}

} // namespace
} // namespace wardwell
