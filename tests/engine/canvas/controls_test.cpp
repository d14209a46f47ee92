/*
 * Drives canvas controls through simulated touches and checks what a player would see or reach.
 * Each test shows a JSON scene on a stage, finds elements by name, acts through the screen driver
 * and lets time pass with Wait. Animation and scrolling take effect as that time runs, so the
 * waits are part of what is tested.
 */
#include "engine/canvas/label.h"
#include "engine/canvas/panel.h"
#include "engine/canvas/rect.h"
#include "engine/controls/recycling_list.h"
#include "engine/controls/slider.h"
#include "engine/controls/toggle.h"
#include "engine/templates/instantiator.h"
#include "engine/tweens/tween.h"
#include "support/engine/canvas_stage.h"

namespace wardwell {
namespace {

struct Controls : testing::Test {
    // Must stay ahead of Screen, which refers into it.
    CanvasStage Stage;
    ScreenDriver& Screen = Stage.Screen;
};

TEST_F(Controls, AButtonGivesWayAndClicksOnlyWhileInteractable) {
    Stage.Show(R"({"Canvas": {}, "/Ok": {"Rect": 200, "Button": {}}})");
    auto& button = Stage.Get<Button>("Ok");
    int clicks = 0;
    const auto counting = button.Clicked.Subscribe([&] { ++clicks; });

    // 99 units from the middle is just inside the 200-unit button. Pressed, it is narrower than
    // 190, so the finger ends up outside the shrunken shape, yet the release must still click.
    const Vec2 rim = Screen.PointOf("Ok") + 99.f;
    Screen.Touch(TouchPhase::Down, rim);
    Screen.Wait(.2f);
    EXPECT_LT(button.GetRect().ScreenArea().Size().x, 190);
    Screen.Touch(TouchPhase::Up, rim);
    Screen.Wait(.5f);
    EXPECT_EQ(button.GetRect().ScreenArea().Size().x, 200);
    EXPECT_EQ(clicks, 1);

    button.SetInteractable(false);
    Screen.Tap("Ok");
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, TogglesOfAGroupTakeTurns) {
    SceneObject& root = Stage.Show(R"({"Canvas": {}, "Row": 0, "ToggleGroup": {},
        "/A": {"Rect": 200, "Toggle": {"on": true, "mark": "Tick"}, "/Tick": {}},
        "/B": {"Rect": 200, "Toggle": "Tick", "/Tick": {}}})");
    auto &a = Stage.Get<Toggle>("A"), &b = Stage.Get<Toggle>("B");
    // Without a group, two taps switch the toggle on and off again.
    Screen.Tap(b);
    Screen.Tap(b);
    EXPECT_FALSE(b.IsOn());

    a.SetGroup(root.Get<ToggleGroup>());
    b.SetGroup(root.Get<ToggleGroup>());
    // In a group the first tap turns B on and A off, and the second leaves B on.
    Screen.Tap(b);
    Screen.Tap(b);
    EXPECT_TRUE(Screen.Find("B/Tick"));
    EXPECT_FALSE(Screen.Find("A/Tick"));
}

TEST_F(Controls, ASwitchFlipsAndAProgressBarOnlyShows) {
    Stage.Show(R"({"Canvas": {}, "Column": 0,
        "/Switch": {"Rect": [200, 120], "Slider": {"kind": "switch", "knob": "Knob"}, "/Knob": {"Rect": 80}},
        "/Bar": {"Rect": [400, 120], "Slider": "Fill", "/Fill": {"Panel": {}}}})");
    std::vector<float> heard;
    const auto listening = Stage.Get<Slider>("Switch").Changed.Subscribe([&](float value) { heard.push_back(value); });
    Screen.Tap("Switch");
    Screen.Wait(.3f);
    // The 80-wide knob moves (200 - 80) / 2 = 60 either way from the switch's middle at 540, so
    // "on" is 600.
    EXPECT_EQ(Screen.PointOf("Knob").x, 600);
    Screen.Drag("Knob", {-80, 0});
    // Exactly one event per flip: the drag reports no values in between.
    EXPECT_EQ(heard, (std::vector<float>{1, 0}));

    auto& bar = Stage.Get<Slider>("Bar");
    bar.SetRange(0, 8);
    // NAN falls to the low end, infinity is clamped to 8, and 2 of 8 fills a quarter. The tap must
    // change nothing.
    for (const auto& [value, share] : {std::pair{NAN, 0.f}, {INFINITY, 1.f}, {2.f, .25f}}) {
        bar.SetValue(value);
        Screen.Tap(bar);
        EXPECT_EQ(Stage.Get<Panel>("Fill").FillAmount(), share);
    }
}

TEST_F(Controls, AListIsDraggedByItsButtonsCoastsAndSpringsBack) {
    // The content is 1000 + 3800 + 200 = 5000 tall in a view of 1000, so it can scroll by 4000.
    // The first button fills the view, so drags begin on it.
    Stage.Show(R"({"Canvas": {}, "/List": {"Rect": 1000, "ScrollView": {}, "/Items": {"Column": 0,
        "/First": {"Rect": 1000, "Button": {}}, "/Long": {"Rect": 3800}, "/Last": {"Rect": 200, "Button": {}}}}})");
    auto& list = Stage.Get<ScrollView>("List");
    const auto clicking = Stage.Get<Button>("First").Clicked.Subscribe([] { ADD_FAILURE() << "A drag is no click"; });
    const auto offset = [&] { return list.Content().LocalPosition().y; };

    // Pulling down at the top meets resistance: 300 of finger travel moves the content by less
    // than 200, and it then returns to position 1, the top.
    Screen.Drag(list, {0, -300});
    EXPECT_THAT(offset(), testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
    Screen.Wait(1);
    EXPECT_EQ(list.VerticalPosition(), 1);

    Screen.Drag(list, {0, 300});
    Screen.Wait(2);
    // The finger covers only 300; the rest is coasting after release.
    EXPECT_THAT(offset(), testing::AllOf(testing::Gt(600), testing::Lt(800)));

    EXPECT_FALSE(Screen.Reaches("Last"));
    Screen.ScrollTo("Last");
    EXPECT_TRUE(Screen.Reaches("Last"));

    // Without the long row the content is 1200 tall, leaving 200 to scroll. The old offset is
    // pulled in to that at once, without a wait.
    Screen.Get("Long").SetActive(false);
    EXPECT_EQ(list.VerticalPosition(), 0);
    EXPECT_EQ(offset(), 200);
}

TEST_F(Controls, ARecyclingListMakesOnlyTheCellsInView) {
    struct Numbers final : IListSource {
        Instantiator* Maker = nullptr;
        int Count = 1000;

        int CellCount() const override { return Count; }
        // Four cells of 250 fill the 1000-unit view, and the list holds one more, so five exist
        // out of 1000.
        float CellHeight(int) const override { return 250; }
        SceneObject& MakeCell(SceneObject& parent) override { return Maker->Instantiate("Cell", &parent); }
        void FillCell(SceneObject& cell, int index) override { cell.Require<Label>().SetText(std::to_string(index)); }
    } numbers;
    numbers.Maker = &Stage.Services.Resolve<Instantiator>();
    Stage.Write("Cell.json", R"({"Label": ""})");
    Stage.Show(R"({"Canvas": {}, "/List": {"Rect": 1000, "RecyclingList": {}, "/Cells": {}}})");
    auto& list = Stage.Get<RecyclingList>("List");
    list.SetSource(&numbers);
    list.Reload();
    EXPECT_THAT(Screen.Texts(list), testing::ElementsAre("0", "1", "2", "3", "4"));

    list.SetVerticalPosition(0);
    Screen.Frames();
    // Reused cells need not be children in index order, hence the unordered match.
    EXPECT_THAT(Screen.Texts(list), testing::UnorderedElementsAre("995", "996", "997", "998", "999"));
    // The view runs from 460 to 1460, and the last cell's middle lies half a cell above its lower
    // edge.
    EXPECT_EQ(Screen.PointOf(*list.CellAt(999)).y, 460 + 125);
    EXPECT_EQ(list.Content().Children().size(), 5u);

    numbers.Count = 1;
    list.Reload();
    EXPECT_THAT(Screen.Texts(list), testing::ElementsAre("0"));
    // A single cell is shorter than the view and sits at its top, not its bottom.
    EXPECT_EQ(Screen.PointOf(*list.CellAt(0)).y, 1460 - 125);
}

TEST_F(Controls, ATweenEndsExactlyOrDiesWithItsOwner) {
    Rect& owner = Rect::Of(Stage.Show("{}"));
    std::vector<float> values;
    int done = 0;
    // OutBack overshoots the target, so some values exceed 20, but the last must be exactly 20.
    const Tween tween{.From = 10,
                      .To = 20,
                      .Duration = .5f,
                      .Curve = Easing::OutBack,
                      .Apply = [&](float value) { values.push_back(value); },
                      .Done = [&] { ++done; }};
    tween.Play(owner);
    Screen.Wait(.45f);
    EXPECT_EQ(done, 0);
    Screen.Wait(.1f);
    EXPECT_EQ(values.front(), 10);
    EXPECT_GT(std::ranges::max(values), 20);
    EXPECT_EQ(values.back(), 20);

    tween.Play(owner);
    // Destroying the owner stops the second run before it ends, so Done is not called again.
    owner.Object().Destroy();
    Screen.Wait(1);
    EXPECT_EQ(done, 1);
}

} // namespace
} // namespace wardwell
