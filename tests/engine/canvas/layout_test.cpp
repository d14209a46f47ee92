/*
 * Checks where the layout puts objects and how labels fit their text, by showing small canvases
 * written as JSON and comparing whole pixels. BoxOf turns an object's screen area into a box that
 * the expectations can state by hand. The stage's screen is 1080 by 1920 until a test resizes it,
 * and at that size one canvas unit is one pixel.
 */
#include "engine/canvas/label.h"
#include "engine/canvas/rect.h"
#include "support/base/throws.h"
#include "support/engine/canvas_stage.h"

namespace wardwell {
namespace {

/// Left, top, width and height in pixels, counted from the top left as one reads.
using Box = std::array<long, 4>;

Box BoxOf(CanvasStage& stage, const char* path) {
    const Area area = stage.Get<Rect>(path).ScreenArea();
    const auto height = static_cast<float>(stage.Outside.Display().Size().Height);
    // Screen areas count y from the bottom, so the top is the height less the upper edge: an edge
    // at 1890 of 1920 gives 30.
    return {std::lround(area.Min.x), std::lround(height - area.Max.y), std::lround(area.Size().x),
            std::lround(area.Size().y)};
}

TEST(CanvasLayout, PlacesAnObjectByItsRules) {
    // Some of the sums: 50% of 1080 is 540, which centred starts at 270, and 10 to the right is
    // 280; 20 up from 910 is 890. In the row of fills, 1080 less 100 and two gaps of 10 leaves
    // 960, so 480 for each, as the inactive object takes neither room nor a gap. In the first grid
    // a column is (1080 - 80) / 2 = 500 wide, and the second row starts below the tallest of the
    // first, at 70 + 10.
    const std::pair<std::string, Box> cases[] = {
        {R"("/X": {})", {0, 0, 1080, 1920}},
        {R"("/X": {"Rect": {"size": [200, 100], "anchor": "top-right", "margin": [20, 30]}})", {860, 30, 200, 100}},
        {R"("/X": {"Rect": ["50%", 100], "at": [10, 20]})", {280, 890, 540, 100}},
        {R"("/X": {"Rect": {"max": [400, "50%"], "anchor": "bottom"}})", {340, 960, 400, 960}},
        {R"("/X": {"Rect": {"size": 100, "pivot": "top-left", "anchor": "top-left"}, "scale": 2})", {0, 0, 200, 200}},
        {R"("/X": {"Rect": {"size": "fit", "padding": 10, "anchor": "top-left"}, "/A": {"Rect": [50, 20]},
                   "/B": {"Rect": {"size": 500, "float": true}}})",
         {0, 0, 70, 40}},
        {R"("Row": 10, "/A": {"Rect": 100}, "/Off": {"Rect": 300, "active": false}, "/X": {"Rect": "fill"},
            "/B": {"Rect": "fill"})",
         {110, 0, 480, 1920}},
        {R"("Row": {"align": "spread"}, "/A": {"Rect": 100}, "/X": {"Rect": {"size": 100, "anchor": "top"}})",
         {980, 0, 100, 100}},
        {R"("Row": {}, "/A": {"Rect": 1000}, "/X": {"/Wide": {"Rect": 500}})", {1000, 0, 80, 1920}},
        {R"("Column": {"gap": 20, "align": "end"}, "/X": {"/In": {"Rect": 60}}, "/B": {"Rect": 100})",
         {0, 1740, 1080, 60}},
        {R"("Grid": {"columns": 2, "gap": [80, 10]}, "/A": {"Rect": 30}, "/B": {"Rect": 70}, "/C": {"Rect": 40}, "/X": {})",
         {580, 80, 500, 40}},
        {R"("Grid": {"cell": [500, 100], "align": "center"}, "/A": {}, "/B": {}, "/X": {})", {290, 100, 500, 100}},
        {R"("/W": {"Rect": {"height": "fit", "max": ["auto", 500], "anchor": "top"}, "Column": 0, "/Head": {"Rect": 100},
                   "/X": {"Rect": "fill", "ScrollView": {}, "/List": {"Rect": {"height": 900}}}})",
         {0, 100, 1080, 400}},
    };
    CanvasStage stage;
    for (const auto& [members, box] : cases) {
        // The members are spliced into the canvas's own object, so a case can give the canvas
        // itself a row, a column or a grid.
        SceneObject& root = stage.Show(R"({"Canvas": {}, )" + members + "}");
        EXPECT_EQ(BoxOf(stage, "X"), box) << members;
        // The next case brings an X of its own, which must be the one that is found.
        root.Destroy();
    }
}

TEST(CanvasLayout, KeepsTheReferenceInViewAndInsideTheSafeArea) {
    CanvasStage stage;
    stage.Show(
        R"({"Canvas": {}, "/Back": {"Rect": {"bleed": true}}, "/X": {"Rect": {"size": 200, "anchor": "top-left"}}})");
    // The smaller ratio to 1080 by 1920 sets the scale: 540 / 1080 = 0.5 makes 200 into 100, and
    // further down 480 / 1920 = 0.25 makes it 50.
    stage.Outside.Screen().Resize({540, 1200}, {.Top = 40, .Bottom = 20});
    EXPECT_EQ(BoxOf(stage, "X"), (Box{0, 40, 100, 100}));
    EXPECT_EQ(BoxOf(stage, "Back"), (Box{0, 0, 540, 1200}));
    stage.Outside.Screen().Resize({768, 480});
    EXPECT_EQ(BoxOf(stage, "X"), (Box{0, 0, 50, 50}));
}

TEST(CanvasLayout, TextWrapsThenShrinks) {
    CanvasStage stage;
    stage.Show(R"({"Canvas": {},
        "/Tall": {"Rect": [200, "fit"], "Label": "Señor doctor\nIll"},
        "/Snug": {"Rect": "fit", "Label": "Several words on a line"},
        "/Tight": {"Rect": [200, 50], "Label": "Far too many words for this"},
        "/Hopeless": {"Rect": 10, "Label": {"text": "Antidisestablishment", "shrink": 0.5}}})");
    // The line break gives two lines, and the width of 200 splits the first again; each is 50 high
    // at size 40.
    EXPECT_EQ(BoxOf(stage, "Tall")[3], 3 * 50);
    EXPECT_EQ(BoxOf(stage, "Snug")[3], 50);
    EXPECT_EQ(stage.Get<Label>("Snug").FittedSize(), 40);
    EXPECT_THAT(stage.Get<Label>("Tight").FittedSize(), testing::AllOf(testing::Gt(18), testing::Lt(23)));
    // Shrinking stops at 0.5 of 40, even though the word still does not fit.
    EXPECT_EQ(stage.Get<Label>("Hopeless").FittedSize(), 20);

    // Neither byte is valid UTF-8: 0xff occurs in no character, and 0xc3 lacks its second byte.
    // The label must still lay out one line.
    stage.Get<Label>("Tall").SetText("\xff\xc3");
    EXPECT_EQ(BoxOf(stage, "Tall")[3], 50);
}

TEST(CanvasLayout, AMissingOrBrokenPictureIsAnErrorThatNamesIt) {
    CanvasStage stage;
    stage.Write("Torn.png", "no picture");
    stage.Write("Scribble.svg", "<svg");
    // One stage serves all three, so a Show that fails must leave it usable.
    EXPECT_ERROR(stage.Show(R"({"Picture": "Absent"})"), Error, "Absent");
    EXPECT_ERROR(stage.Show(R"({"Picture": "Torn"})"), Error, "Torn.png");
    EXPECT_ERROR(stage.Show(R"({"Picture": "Scribble"})"), Error, "Scribble.svg");
}

} // namespace
} // namespace wardwell
