/*
 * Taps, drags and pinches a staged screen, then checks which object gets the click and what the
 * input service reports for the frame. The fixture shows a camera and a box in the world, and the
 * tests lay canvases over them. A ClickLog that Listen puts on an object appends that object's
 * name to one shared string, which ClicksOf returns and empties after its tap. The string
 * therefore tells both who was clicked and how often.
 */
#include "engine/input/input.h"

#include "engine/controls/button.h"
#include "engine/world/camera.h"
#include "support/base/log_recorder.h"
#include "support/engine/canvas_stage.h"

namespace wardwell {
namespace {

/// Writes the name of its object at each click.
struct ClickLog final : Component, IPressHandler {
    std::string& Log;

    explicit ClickLog(std::string& log) : Log(log) {}
    void OnPointerClick(const Pointer&) override { Log += Object().Name(); }
};

struct PointerRouting : testing::Test {
    // Must stay first: the two references below are initialised from it in the order of
    // declaration.
    CanvasStage Stage;
    ScreenDriver& Screen = Stage.Screen;
    Input& Fingers = Stage.Services.Resolve<Input>();
    std::string Clicks;
    const Vec2 Middle{540, 960};

    PointerRouting() {
        Stage.Show(R"({"/Eye": {"Camera": 10}, "/Room": {"BoxCollider": 4, "at": [0, 0, 5]}})");
        Listen("Room");
    }
    void Listen(const char* path) { Screen.Get(path).Add<ClickLog>(Clicks); }
    std::string ClicksOf(const ScreenDriver::Target& target) {
        Screen.Tap(target);
        // Emptying the log here keeps one tap's names out of the next expectation.
        return std::exchange(Clicks, {});
    }
};

TEST_F(PointerRouting, GoesToTheTopCanvasThenTheWorld) {
    const Vec2 point = Screen.PointOf("Room");
    EXPECT_EQ(ClicksOf(point), "Room");

    // The panel has no click handler yet, so the click goes on to the box.
    Stage.Show(R"({"name": "Sign", "Canvas": {"space": "world"}, "Rect": 900, "Panel": {}})");
    EXPECT_EQ(ClicksOf(point), "Room");
    Listen("Sign");
    EXPECT_EQ(ClicksOf(point), "Sign");
    Stage.Get<Camera>("Eye").SetPicks(false);
    EXPECT_EQ(ClicksOf(point), "");

    // Face has the panel but no handler, and the click counts for High, its parent. Hand comes
    // later in the same canvas but refuses touches, and the canvas of order 1 stays below the one
    // of order 5 although it is shown later.
    Stage.Show(R"({"Canvas": 5, "/High": {"/Face": {"Panel": {}}}, "/Hand": {"Rect": {"touch": false}, "Panel": {}}})");
    Stage.Show(R"({"Canvas": 1, "/Low": {}})");
    Listen("High");
    Listen("Low");
    EXPECT_EQ(ClicksOf(point), "High");
    // At equal order the canvas shown later is on top. Its panel swallows the click though nothing
    // listens, unlike the panel in the world above.
    Stage.Show(R"({"Canvas": 5, "Panel": {}})");
    EXPECT_EQ(ClicksOf(point), "");
    EXPECT_FALSE(Screen.Reaches("High"));
}

TEST_F(PointerRouting, SmallTargetsReachFurtherAndClippedOnesDoNot) {
    // A spans -20 to 20 about the middle, so a tap at -50 lies 30 outside it and still counts,
    // while one at -60 does not. The mask spans 450 to 550 in height: C would reach from 300 to
    // 700, yet a tap at 560 is cut off and gets no extra reach.
    Stage.Show(R"({"Canvas": {}, "Panel": {}, "/A": {"Rect": 40}, "/B": {"Rect": 40, "at": [40, 0]},
                   "/Mask": {"Rect": {"size": 100, "clip": true}, "at": [0, 500], "/C": {"Rect": 400}}})");
    for (const char* name : {"A", "B", "C"}) Listen(name);
    const std::pair<Vec2, std::string> cases[] = {
        {{0, 0}, "A"}, {{-50, 0}, "A"}, {{-60, 0}, ""}, {{0, 540}, "C"}, {{0, 560}, ""}};
    for (const auto& [offset, clicked] : cases)
        EXPECT_EQ(ClicksOf(Middle + offset), clicked) << offset.x << " " << offset.y;

    Screen.Drag("A", {0, -200});
    EXPECT_EQ(Clicks, "");
}

TEST_F(PointerRouting, APressIsSeenAFrameBeforeItsClick) {
    const Vec2 point = Screen.PointOf("Room");
    Screen.Touch(TouchPhase::Down, point);
    Screen.Touch(TouchPhase::Up, point);
    // All three events are posted before a frame runs. The first frame takes the press alone, and
    // the release and the back key wait for the second.
    Stage.Outside.Input().Post(RawBackKey{});
    Screen.Frames();
    EXPECT_TRUE(Fingers.PointerPressed());
    EXPECT_EQ(Clicks, "");
    Screen.Frames();
    EXPECT_FALSE(Fingers.PointerPressed());
    EXPECT_TRUE(Fingers.BackPressed());
    EXPECT_EQ(Clicks, "Room");
    Screen.Frames();
    EXPECT_FALSE(Fingers.BackPressed());
}

TEST_F(PointerRouting, OnlyTheWorldsFingersAreTouchesAndTheWheelIsAPinch) {
    Stage.Show(R"({"Canvas": {}, "/Bar": {"Rect": {"height": 200, "anchor": "top"}, "Panel": {}}})");
    Screen.Pinch("Room", 20, 40);
    EXPECT_EQ(Clicks, "");

    for (const float notches : {1.f, -3.f}) {
        Stage.Outside.Input().Post(RawWheel{notches, Middle.x, Middle.y});
        Screen.Frames();
        ASSERT_EQ(Fingers.Touches().size(), 2u);
        const Pointer &a = Fingers.Touches()[0], &b = Fingers.Touches()[1];
        // Position minus Delta is where a finger was a frame ago, so this is how much the gap
        // grew. Dividing by the notches checks the sign too: -3 notches must close it by about
        // 118.8.
        const float spread =
            glm::distance(a.Position, b.Position) - glm::distance(a.Position - a.Delta, b.Position - b.Delta);
        EXPECT_NEAR(spread / notches, 39.6, .1);
    }

    // Finger 0 rests on the bar's panel and is left out of Touches; finger 1, over the open world,
    // is listed alone with the movement of that one frame.
    Screen.Touch(TouchPhase::Down, Screen.PointOf("Bar"), 0);
    Screen.Touch(TouchPhase::Down, Middle, 1);
    Screen.Frames();
    Screen.Touch(TouchPhase::Move, Middle + Vec2(5, 0), 1);
    Screen.Frames();
    ASSERT_EQ(Fingers.Touches().size(), 1u);
    EXPECT_EQ(Fingers.Touches()[0].Delta, Vec2(5, 0));
}

TEST_F(PointerRouting, SurvivesAHandlerThatDestroysItsWindowAndThrows) {
    const LogRecorder log;
    SceneObject& window = Stage.Show(R"({"Canvas": {}, "/Close": {"Button": {}}})");
    const auto closing = Stage.Get<Button>("Close").Clicked.Subscribe([&] {
        // The button that is raising the event goes with its window, and then the error leaves the
        // handler. It must be counted once, and input must go on working.
        window.Destroy();
        throw Error("late");
    });
    Screen.Tap("Close");
    EXPECT_EQ(Stage.Runtime.EscapedErrors(), 1);

    SceneObject& second = Stage.Show(R"({"Canvas": {}, "ScrollView": {}, "/Held": {"Rect": 900, "Button": {}}})");
    Screen.Touch(TouchPhase::Down, Middle);
    Screen.Frames();
    // The pressed button disappears under the finger, so the release has no target left. It must
    // neither fail nor block the next tap, and the error count stays at 1.
    second.Destroy();
    Screen.Frames();
    Screen.Touch(TouchPhase::Up, Middle + 100.f);
    EXPECT_EQ(ClicksOf("Room"), "Room");
    EXPECT_EQ(Stage.Runtime.EscapedErrors(), 1);
}

} // namespace
} // namespace wardwell
