/*
 * Renders canvases and world scenes on a drawing stage and checks the resulting pixels. One test
 * samples single points of each kind of graphic, and another does so for world signs and camera
 * previews. A third changes a scene frame by frame and compares the incremental drawing with a
 * plain redraw, byte for byte, along with the share that was redrawn. The last limits the number
 * of batches a sample window takes. The stage is 540 by 960 pixels for a canvas 1080 units wide,
 * so two units make one pixel.
 */
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/label.h"
#include "engine/canvas/picture.h"
#include "engine/canvas/rect.h"
#include "engine/world/camera.h"
#include "engine/world/render_texture.h"
#include "engine/world/world_renderer.h"
#include "platform/files.h"
#include "support/engine/canvas_stage.h"
#include "support/engine/sample_window.h"

namespace wardwell {
namespace {

TEST(CanvasDrawing, PutsEachKindOfGraphicWhereItBelongs) {
    CanvasStage stage({540, 960}, true);
    // SVG has y pointing down, so the red half is on top.
    stage.Write(
        "Flag.svg",
        R"(<svg width="2" height="2"><path d="M0 0h2v1H0z" fill="#f00"/><path d="M0 1h2v1H0z" fill="#00f"/></svg>)");
    Bitmap green({8, 8});
    // Odd bytes are the green and alpha of each four-byte pixel, which makes the bitmap opaque
    // green.
    for (std::size_t byte = 1; byte < green.Pixels.size(); byte += 2) green.Pixels[byte] = 255;
    const TempFolder folder;
    green.SavePng(folder.Path() / "green.png");
    stage.Write("Green.png", ReadFile(folder.Path() / "green.png"));

    // Sizes in Members are in canvas units but Offset is in pixels: a radius of 100 rounds a
    // corner by 50 pixels, and a clip of size 100 ends 25 pixels from the middle, so the sample at
    // 30 is black.
    struct Case {
        std::string Members;
        /// In pixels from the middle of the element, which is 200 pixels wide, with y up.
        glm::ivec2 Offset;
        glm::ivec3 Colour;
    };
    const glm::ivec3 black(0), white(255);
    // The gradient sample at y 50 is a quarter of the way down, giving three quarters red and one
    // quarter blue. The shadow's lower edge is 100 + 41 / 2 = 120.5 pixels below the middle, where
    // the blur is at half strength, 128. Radial fills run clockwise from the top: 0.3 ends at 108
    // degrees, so (50, -5) at about 96 is filled and (50, -50) at 135 is not; 0.8 ends at 288,
    // between (-50, -50) at 225 and (-50, 50) at 315.
    const Case cases[] = {
        {R"("Panel": {})", {99, 99}, white},
        {R"("Panel": {})", {100, 0}, black},
        {R"("Panel": {"radius": [100, 0]})", {95, 95}, black},
        {R"("Panel": {"radius": [100, 0]})", {95, -95}, white},
        {R"("Panel": {"color": "#f00", "bottom": "#00f"})", {0, 50}, {192, 0, 63}},
        {R"("Panel": {"outline": {"color": "#0f0", "width": 20}})", {95, 0}, {0, 255, 0}},
        {R"("Panel": {"shadow": {"color": "#fff", "offset": [0, -41], "blur": 40}})", {0, -121}, {128, 128, 128}},
        {R"("Panel": {"fill": "radial", "amount": 0.3})", {50, -5}, white},
        {R"("Panel": {"fill": "radial", "amount": 0.3})", {50, -50}, black},
        {R"("Panel": {"fill": "radial", "amount": 0.8})", {-50, -50}, white},
        {R"("Panel": {"fill": "radial", "amount": 0.8})", {-50, 50}, black},
        {R"("/Group": {"Rect": {"alpha": 0.5}, "/In": {"Panel": {}}})", {0, 0}, {128, 128, 128}},
        {R"("/Mask": {"Rect": {"size": 100, "clip": true}, "/In": {"Rect": 400, "Panel": {}}})", {30, 0}, black},
        {R"("Picture": "Flag")", {0, 0}, {255, 0, 0}},
        {R"("Picture": "Flag")", {0, -1}, {0, 0, 255}},
        {R"("Picture": {"sprite": "Green", "amount": 0.5})", {-5, 0}, {0, 255, 0}},
        {R"("Picture": {"sprite": "Green", "amount": 0.5})", {5, 0}, black},
        {R"("Label": {"text": "T", "size": 200, "color": "#fff"})", {-20, 30}, white},
        {R"("Label": {"text": "T", "size": 200, "color": "#fff"})", {-20, -30}, black},
        {R"("Label": {"text": "T", "size": 200, "outline": {"color": "#f00", "width": 20}})", {12, -20}, {255, 0, 0}},
    };
    for (const Case& each : cases) {
        // The black panel behind each element gives the half-transparent cases a known colour to
        // blend with.
        SceneObject& root = stage.Show(R"({"Canvas": {}, "Panel": "#000", "/X": {"Rect": 400, )" + each.Members + "}}");
        const Bitmap picture = stage.Screen.Look();
        // Bitmap rows run downwards. Offset 0 is row 479, just above the middle, and -1 is row
        // 480, just below it, which is how the two flag samples fall on either side of its seam.
        const std::uint8_t* pixel = picture.At(270 + each.Offset.x, 479 - each.Offset.y);
        for (int channel = 0; channel < 3; ++channel)
            EXPECT_NEAR(pixel[channel], each.Colour[channel], 3)
                << each.Members << " at " << each.Offset.x << ", " << each.Offset.y;
        // Without this the next case would be drawn together with this one.
        root.Destroy();
    }
    EXPECT_EQ(stage.Runtime.EscapedErrors(), 0);
}

TEST(CanvasDrawing, ShowsSignsInTheWorldAndPreviewsInWindows) {
    CanvasStage stage({540, 960}, true);
    stage.Show(R"({
        "/Eye": {"Camera": {"size": 4.8, "background": "#000"}, "turn": [60, 90, 0]},
        "/Sign": {"at": [0, 4, 0], "Canvas": {"space": "world", "faceCamera": true}, "Rect": 100, "Panel": "#f00"},
        "/Window": {"Canvas": {}, "/View": {"Rect": 400, "Picture": {}}, "/Lens": {"Camera": {"subject": "Toy"}},
                    "/Toy": {"layer": "UiPreview", "Model": {"shapes": [{"ball": 1, "color": "#0f0"}]}}}})");
    const auto texture = std::make_shared<RenderTexture>(glm::ivec2(128));
    // The shared texture is the only link between the two: the lens camera draws the toy into it
    // and the picture shows it.
    stage.Get<Camera>("Lens").SetTarget(texture);
    stage.Get<Picture>("View").SetTexture(texture);

    const Bitmap picture = stage.Screen.Look();
    // A camera size of 4.8 shows 9.6 world units over 960 pixels, 100 pixels each. Seen at a tilt
    // of 60 degrees, a height of 4 rises 4 * cos 60 = 2 units, so the sign's middle is at row 480
    // - 200 = 280. Its 100 canvas units cover 100 pixels, so 45 is inside and 55 outside.
    EXPECT_EQ(picture.At(270 + 45, 280 - 45)[0], 255);
    EXPECT_EQ(picture.At(270 + 55, 280)[0], 0);
    EXPECT_GT(picture.At(270, 480)[1], 128);
    // Still inside the 200-pixel picture, but in a corner that the round toy does not reach.
    EXPECT_EQ(picture.At(270 + 95, 480 + 95)[1], 0);
}

/// An interface over a moving world, drawn as the game draws it, over what it kept from the frame before, and drawn
/// plainly, while its texts, places, order, opacity and previews change in part, a window hides everything for a
/// while, with changes beneath it and over it, or for a moment before the camera moves, and the world and the
/// interface change together over more than half of the screen.
TEST(CanvasDrawing, AKeptInterfaceIsTheWholeInterfaceFrameByFrame) {
    CanvasStage stage({540, 960}, true);
    stage.Show(R"({
        "/Eye": {"Camera": {"size": 4.8, "background": "#346"}, "turn": [60, 90, 0]},
        "/Ball": {"Model": {"shapes": [{"ball": 1, "color": "#fc0"}]}},
        "/Sign": {"at": [0, 3, 0], "Canvas": {"space": "world", "faceCamera": true}, "Rect": 100, "Panel": "#f00"},
        "/Back": {"Canvas": {"order": 1}, "/Card": {"Rect": {"size": 300, "alpha": 0.6}, "Panel": {"radius": [40, 40]}},
                  "/Count": {"Rect": 200, "Label": {"text": "1", "size": 60, "color": "#fff"}},
                  "/Banner": {"Rect": {"size": [1080, 200], "anchor": "top"}, "Panel": {"radius": 60}},
                  "/Sheet": {"Rect": {"size": [1080, 860], "anchor": "bottom"}, "Panel": "#8a4"}},
        "/Front": {"Canvas": {"order": 2}, "/Badge": {"Rect": 200, "Panel": "#c0f8"}},
        "/Window": {"Canvas": {"order": 3}, "/View": {"Rect": 160, "Picture": {}}, "/Lens": {"Camera": {"subject": "Toy"}},
                    "/Toy": {"layer": "UiPreview", "Model": {"shapes": [{"box": 1, "color": "#0f0"}]}}},
        "/Cover": {"Canvas": {"order": 4}, "Panel": "#123"},
        "/Top": {"Canvas": {"order": 5}, "/Note": {"Rect": 120, "Label": {"text": "a", "size": 40, "color": "#fff"}}}})");
    const auto texture = std::make_shared<RenderTexture>(glm::ivec2(128));
    stage.Get<Camera>("Lens").SetTarget(texture);
    stage.Get<Picture>("View").SetTexture(texture);
    SceneObject& ball = stage.Screen.Get("Ball");
    SceneObject& badge = stage.Screen.Get("Badge");
    SceneObject& cover = stage.Screen.Get("Cover");
    SceneObject& window = stage.Screen.Get("Window");
    SceneObject& sheet = stage.Screen.Get("Sheet");
    cover.SetActive(false);
    sheet.SetActive(false);
    auto& renderer = stage.Services.Resolve<WorldRenderer>();

    // The share redrawn in each frame, indexed by frame number.
    std::vector<float> overlaid;
    // Quiet frames lie between the changes, so the kept picture is also compared when nothing has
    // moved. All changes are made before the frame is drawn, so both drawings show the same state.
    for (int frame = 0; frame < 52; ++frame) {
        if (frame == 2 || frame == 3) ball.SetPosition(Vec3(0, 0, 0.1f * float(frame)));
        if (frame == 5) stage.Get<Label>("Count").SetText("12");
        if (frame == 15) stage.Get<Label>("Count").SetText("7");
        if (frame >= 8 && frame < 12) badge.SetLocalPosition(Vec3(12.f * float(frame - 7), 0, 0));
        // A window over everything comes and goes, and the camera moves at once.
        if (frame == 12 || frame == 13) cover.SetActive(frame == 12);
        if (frame == 14) stage.Screen.Get("Eye").SetPosition(Vec3(0.1f, 0, 0));
        // Drops the badge's canvas below the card's, which has order 1, so what overlaps must be
        // layered anew without anything moving.
        if (frame == 20) stage.Get<Canvas>("Front").Order = 0;
        if (frame == 25) stage.Screen.Get("Toy").SetRotation(glm::angleAxis(0.5f, Vec3(0, 1, 0)));
        if (frame == 28) sheet.SetActive(true);
        if (frame == 30) stage.Screen.Get("Eye").SetPosition(Vec3(0.2f, 0, 0));
        // The cover stays until frame 40. The badge moves beneath it at 36 and 37, and the note
        // above it changes at 38; the checks after the loop rely on these numbers.
        if (frame == 35) cover.SetActive(true);
        if (frame == 36 || frame == 37) badge.SetLocalPosition(Vec3(-6.f * float(frame - 35), 0, 0));
        if (frame == 38) stage.Get<Label>("Note").SetText("b");
        if (frame == 40) cover.SetActive(false);
        if (frame == 42) Rect::Of(stage.Screen.Get("Card")).Alpha = 0.9f;
        if (frame == 45) window.SetActive(false);
        if (frame == 47) window.SetActive(true);
        // What the sheet hid while the camera moved comes back as the ball grows: each less than half of the screen,
        // the two together more.
        if (frame == 50) {
            // The sheet is 1080 by 860 units of a 1080 by 1920 canvas, about 45 percent, so it
            // takes the ball's change as well to pass half.
            ball.SetLocalScale(Vec3(2));
            sheet.SetActive(false);
        }
        stage.Screen.Frames();

        const Bitmap kept = stage.Screen.Look();
        // Read before DrawPlainly, so that the figure belongs to the incremental drawing.
        overlaid.push_back(renderer.Counts().Overlaid);
        stage.Runtime.DrawPlainly();
        const Bitmap whole = ReadPixels(kept.Size);
        int different = 0;
        // No tolerance here, unlike the sampled colours above: one differing byte in any channel
        // fails the frame.
        for (std::size_t byte = 0; byte < kept.Pixels.size(); ++byte)
            different += kept.Pixels[byte] != whole.Pixels[byte];
        EXPECT_EQ(different, 0) << "frame " << frame;
    }
    EXPECT_EQ(stage.Runtime.EscapedErrors(), 0);
    EXPECT_LT(overlaid[30], 0.5f) << "a camera move draws the world again, but not what lies over it";
    EXPECT_EQ(overlaid[36] + overlaid[37], 0) << "what the window hides costs nothing";
    EXPECT_GT(overlaid[38], 0) << "what lies over it is drawn again";
    // Sorting loses the frame numbers, so the checks on single frames have to come first.
    std::ranges::sort(overlaid);
    // With 52 frames this is entry 26, so at least 27 frames must stay below 0.4.
    EXPECT_LT(overlaid[overlaid.size() / 2], 0.4f) << "most frames draw the interface again in part";
}

TEST(CanvasDrawing, AWindowTakesAHandfulOfBatches) {
    CanvasStage stage({540, 960}, true);
    ShowSampleWindow(stage);
    // Draws the window, so that there is a last batch count to read.
    stage.Screen.Look();
    EXPECT_LE(stage.Services.Resolve<CanvasSystem>().LastBatchCount(), 6u);
}

} // namespace
} // namespace wardwell
