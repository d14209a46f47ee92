/*
 * Checks picking and drawing of the 3D world by building small scenes from JSON and examining the
 * result. The first test uses a bare stage and asks which collider lies under a screen point. The
 * others share a fixture that holds the camera and the last picture read back: a test shows
 * objects, calls Draw, then looks at pixel colours or at the counts that Draw returns. Pixels
 * belong to the latest Draw, so a change to scene or camera is seen only after another one. Many
 * expectations compare one Draw with the next, so adding or removing a call can change what a test
 * proves.
 */
#include "engine/world/world.h"

#include <gtest/gtest.h>

#include "base/format.h"
#include "engine/canvas/picture.h"
#include "engine/graphics/render_target.h"
#include "engine/models/model_library.h"
#include "engine/models/model_renderer.h"
#include "engine/particles/particles.h"
#include "engine/world/box_collider.h"
#include "engine/world/camera.h"
#include "engine/world/preview_surfaces.h"
#include "engine/world/render_texture.h"
#include "engine/world/world_renderer.h"
#include "support/engine/world_stage.h"

namespace wardwell {
namespace {

// No position is given, so the camera looks through the origin, which lands on the middle of the
// 540 by 960 screen. That is the pixel (270, 480) that several tests read.
constexpr auto AngledCamera = R"({"turn": [40, 45, 0], "Camera": {"size": 8, "background": "#000"}})";

TEST(WorldTest, ATapFindsTheGroundAndTheForemostCollider) {
    WorldStage stage;
    auto& camera = stage.Show(AngledCamera).Require<Camera>();
    // The bed stands inside the room's box, so a line of sight to it enters the room first. Its
    // priority of 1 is there so that the bed is picked all the same. The fence at x = -3.5 is
    // outside the room, which reaches only to -3.
    const SceneObject& boxes = stage.Show(R"({
        "/Room": {"BoxCollider": [6, 3, 6]},
        "/Bed": {"at": [1, 0, 0], "turn": 30, "BoxCollider": {"size": 1, "priority": 1}},
        "/Fence": {"at": [-3.5, 0, 0], "BoxCollider": [0.2, 1, 4]}})");
    const auto picked = [&](const Vec3& point) {
        const BoxCollider* hit = stage.Services.Resolve<World>().Pick(camera.WorldToScreen(point));
        return hit ? hit->Object().Name() : "nothing";
    };

    // Going to the screen and back must return the same ground point. That alone would also hold
    // if both ways were mirrored, so the side is checked too: this spot has to land right of the
    // middle, x = 270.
    const Vec3 spot(3, 0, -2);
    EXPECT_LT(glm::distance(camera.ScreenRay(camera.WorldToScreen(spot)).HitGround().value(), spot), 1e-3);
    EXPECT_GT(camera.WorldToScreen(spot).x, 270);

    EXPECT_EQ(picked({1, 0.5f, 0}), "Bed");
    EXPECT_EQ(picked({-3.5f, 0.9f, 0}), "Fence");
    EXPECT_EQ(picked({6, 0, -6}), "nothing");
    // The same point is asked about again: with the bed out of the way, the room around it must
    // answer. Turning off the camera's picking then silences the room as well, although its
    // collider is still enabled.
    boxes.Find("Bed")->Require<BoxCollider>().SetEnabled(false);
    EXPECT_EQ(picked({1, 0.5f, 0}), "Room");
    camera.SetPicks(false);
    EXPECT_EQ(picked({1, 0.5f, 0}), "nothing");
}

// Bases are built before members, so the stage is ready when the camera member below calls Show on
// it.
class WorldPictureTest : public testing::Test, protected WorldStage {
protected:
    WorldPictureTest() : WorldStage(true) {}

    // Lets the scene run first so that changes made since the last call are taken in, then
    // replaces the picture and returns the counts of this draw. Errors that escaped from the scene
    // are checked here, so a test that draws also fails on those.
    WorldDrawCounts Draw() {
        Screen.Frames();
        Runtime.Draw();
        picture = ReadPixels({540, 960});
        EXPECT_EQ(Runtime.GetScene().EscapedErrors(), 0);
        return Services.Resolve<WorldRenderer>().Counts();
    }
    glm::ivec3 Pixel(const Vec2& screenPoint) const {
        // Rows of the bitmap run against screen y: y = 0 reads row 959 and y = 959 reads row 0.
        // Fractions are cut off and nothing is clamped, so the point must lie on the screen.
        const std::uint8_t* pixel = picture.At(static_cast<int>(screenPoint.x), 959 - static_cast<int>(screenPoint.y));
        return {pixel[0], pixel[1], pixel[2]};
    }
    // Projects with the camera as it is now but reads the picture of the last Draw. If the camera
    // changes in between, the two no longer match.
    glm::ivec3 Seen(const Vec3& point) const { return Pixel(camera.WorldToScreen(point)); }

    Camera& camera = Show(AngledCamera).Require<Camera>();
    Bitmap picture;
};

TEST_F(WorldPictureTest, EveryPrimitiveShowsItsLitSideAlsoWhenMirrored) {
    for (const std::string shape :
         {R"("box": 1)", R"("box": 1, "round": 0.3)", R"("ball": 1)", R"("dome": 1)", R"("cylinder": 1)",
          R"("capsule": [1, 1.2])", R"("ring": [0.8, 0.4])", R"("floor": 1)",
          R"("prism": [[-1, 0.1], [1, 0.1], [1, -1], [0, -0.2], [-1, -1]])"}) {
        // The mirrored twin appears on the other side of x = 0, so a shape at 2 must also show at
        // -2, while the gap at the origin stays black. Mirroring reverses the winding of
        // triangles; left uncorrected where back faces are culled, the twin would show its inside.
        SceneObject& model =
            Show(R"({"Model": {"color": "#f00", "shapes": [{"at": [2, 0, 0], "mirror": true, )" + shape + "}]}}");
        Draw();
        EXPECT_GT(Seen({2, 0.1f, 0}).r, 215) << shape;
        EXPECT_GT(Seen({-2, 0.1f, 0}).r, 215) << shape;
        EXPECT_EQ(Seen({0, 0, 0}), glm::ivec3(0)) << shape;
        // Has to go before the next shape comes, or it would fill the same places and hide a
        // failure.
        model.Destroy();
    }
}

TEST_F(WorldPictureTest, TheOutermostColourWinsAndShadowsFallAwayFromTheLight) {
    // The post brings its own red for the name paint, while the model that uses it gives the same
    // name green. Green at the top of the post, at y = 3, shows that the outer one wins.
    Write("Post.model.json", R"({"colors": {"paint": "#f00"}, "box": [1, 3, 1], "on": 0, "color": "paint"})");
    Show(R"({"Model": {"colors": {"paint": "#0f0"}, "shapes": [{"floor": 20}, {"use": "Post", "shadow": true}]}})");
    Draw();
    EXPECT_EQ(Seen({0, 3, 0}), glm::ivec3(0, 255, 0));
    // Both points are on the white floor, on opposite sides of the post: the first must be fully
    // lit, the second darkened by the shadow.
    EXPECT_EQ(Seen({-0.8f, 0, 0.8f}), glm::ivec3(255));
    EXPECT_LT(Seen({0.8f, 0, -0.8f}).r, 230);
}

TEST_F(WorldPictureTest, EdgesAreSmooth) {
    Show(R"({"Model": {"shapes": [{"floor": 3, "turn": 10}]}})");
    Draw();
    // An edge pixel mixes the white floor with the black background. The remainder by 255 is zero
    // for exactly 0 and 255, so a red of 128 is counted while plain black and white are not.
    int blended = 0;
    for (int x = 0; x < 540; ++x)
        for (int y = 470; y < 490; ++y) blended += Pixel({x, y}).r % 255 != 0;
    EXPECT_GT(blended, 20);
}

TEST_F(WorldPictureTest, WhatIsFarOrOutOfViewCostsLittle) {
    SceneObject& figure = Show(R"({"use": "Figure"})");
    camera.SetSize(2);
    const std::size_t closeUp = Draw().Triangles;
    // A larger size takes in more of the world, so the figure becomes small and is due a coarser
    // level.
    camera.SetSize(30);
    EXPECT_EQ(Draw().Triangles, closeUp) << "the level it has stands in while the new one is baked aside";
    Services.Resolve<ModelLibrary>().FinishBaking();
    // Both limits must hold: a close-up of 1000 triangles allows fewer than 200 here, one of 2000
    // fewer than 300.
    EXPECT_LT(Draw().Triangles, std::min<std::size_t>(300, closeUp / 5));

    figure.SetPosition({40, 0, -40});
    EXPECT_EQ(Draw().DrawCalls, 0u);

    // The boxes stand about 14 apart in a row that soon leaves the view. A sharp box has 6 faces
    // of 2 triangles, so the limit of 36 allows for three of the hundred. The figure is still out
    // of view and adds none.
    Show(R"({"Model": {"shapes": [{"box": 1, "round": 0, "repeat": 100, "step": [10, 0, -10]}]}})");
    EXPECT_LE(Draw().Triangles, 3 * 12u);
}

TEST_F(WorldPictureTest, EqualModelsShareOneAssetWhateverTheOrderOfTheirMembers) {
    // Sharing is judged by address: two models are equal here only if they refer to the very same
    // asset.
    const auto asset = [&](const char* model) {
        return &Show(Format(R"({{"Model": {0}}})", model)).Require<ModelRenderer>().Asset();
    };
    const auto* first = asset(R"({"color": "#f00", "shapes": [{"box": 1}, {"ball": 1}]})");
    EXPECT_EQ(asset(R"({"shapes": [{"box": 1}, {"ball": 1}], "color": "#f00"})"), first);
    EXPECT_NE(asset(R"({"color": "#0f0", "shapes": [{"box": 1}, {"ball": 1}]})"), first);
    EXPECT_NE(asset(R"({"color": "#f00", "shapes": [{"box": 1}]})"), first);
}

TEST_F(WorldPictureTest, OnlyAnOpaqueShapeOfTheSamePieceBuriesAnother) {
    // Each sharp box has 12 triangles, so 12 means that the inner box of size 1 was dropped and 24
    // that both remain. The outer box in the second case is only 1 high, so it does not enclose
    // the inner one above and below. In the last two it does, but is translucent or belongs to
    // another piece.
    const std::pair<std::string, std::size_t> cases[] = {{R"("box": 2)", 12},
                                                         {R"("box": [2, 1, 2])", 24},
                                                         {R"("box": 2, "color": "#ffffff88")", 24},
                                                         {R"("box": 2, "piece": "Lid")", 24}};
    for (const auto& [outer, triangles] : cases) {
        SceneObject& model = Show(R"({"Model": {"shapes": [{"box": 1, "round": 0}, {"round": 0, )" + outer + "}]}}");
        EXPECT_EQ(Draw().Triangles, triangles) << outer;
        model.Destroy();
    }
}

/// A figure that a window hides wholly is left out. What stands still stays in the list, though it is not drawn, so
/// that the picture kept of it still holds when the window goes.
TEST_F(WorldPictureTest, OnlyAFigureThatAWindowHidesWhollyIsLeftOut) {
    Show(R"({"Animator": {"states": {"Still": {"length": 1}}}, "Model": "Figure"})");
    // Counted before the box is added, so that later sums can be written as the figure's calls
    // plus one for the box.
    const std::size_t figure = Draw().DrawCalls;
    Show(R"({"at": [0, 0, -1.5], "Model": {"shapes": [{"box": 1}]}})");
    // Only the upright, opaque and centred window may hide the figure, which leaves the one call
    // of the box. The turned one covers the middle too but is not counted as hiding anything.
    // Moved by 450, half its size, the window has its edge across the middle of the screen and
    // covers the figure at most in part.
    const std::pair<std::string, std::size_t> cases[] = {
        {R"("Rect": 900, "Panel": "#fff")", 1},
        {R"("Rect": 900, "Panel": "#ffffff88")", figure + 1},
        {R"("Rect": 900, "Panel": "#fff", "turn": [0, 0, 45])", figure + 1},
        {R"("Rect": 900, "Panel": "#fff", "at": [0, 450, 0])", figure + 1}};
    for (const auto& [window, drawCalls] : cases) {
        SceneObject& canvas = Show(R"({"Canvas": {}, "/Window": {)" + window + "}}");
        EXPECT_EQ(Draw().DrawCalls, drawCalls) << window;
        canvas.Destroy();
        EXPECT_EQ(Draw().DrawCalls, figure + 1) << window;
    }
}

/// Long enough open that every tile beneath the window was due to be drawn anew now and then.
TEST_F(WorldPictureTest, ClosingAWindowDrawsAgainOnlyWhatChangedBeneathIt) {
    Show(R"({"Model": {"shapes": [{"floor": 40, "color": "#7a9"}, {"box": 1, "repeat": 5, "step": [1.5, 0, 0]}]}})");
    // Gives the drawing time to settle before the window covers it.
    for (int frame = 0; frame < 3; ++frame) Draw();
    SceneObject& window = Show(R"({"Canvas": {}, "/Window": {"Rect": [1000, 1600], "Panel": "#fff"}})");
    for (int frame = 0; frame < 150; ++frame) Draw();
    window.Destroy();
    // Three frames are checked, so that work put off to the second or third is caught as well.
    for (int frame = 0; frame < 3; ++frame) EXPECT_LT(Draw().Redrawn, .1f) << "frame " << frame << " after closing";
}

/// Figures come last in the list, so nothing that stood still is drawn after them: whether they come back from under
/// a closed window or take up a finer level of detail, they are drawn over the picture kept of the rest, as figures
/// that walk are.
TEST_F(WorldPictureTest, FiguresThatComeBackAreDrawnOverWhatStoodStill) {
    Show(R"({"Model": {"shapes": [{"floor": 40, "color": "#7a9"}, {"box": 1, "repeat": 5, "step": [1.5, 0, 0]}]}})");
    // Only the figures have a level of detail still to take up when the camera zooms in.
    const auto zoom = [&](float size) {
        // The first Draw asks for the level that the new size needs, FinishBaking completes it,
        // and the second Draw is the one whose counts show it in use.
        camera.SetSize(size);
        Draw();
        Services.Resolve<ModelLibrary>().FinishBaking();
        return Draw();
    };
    // Done while only the floor and boxes exist, so that their levels for both sizes are ready
    // before the figures come. The order leaves the camera at 8.
    zoom(2);
    zoom(8);
    for (int place = 0; place < 4; ++place)
        Show(R"({"Animator": {"states": {"Still": {"length": 1}}}, "Model": "Figure"})")
            .SetPosition(Vec3(float(place) - 1.5f, 0, 1));
    for (int frame = 0; frame < 3; ++frame) Draw();

    SceneObject& window = Show(R"({"Canvas": {}, "/Window": {"Rect": [1000, 1600], "Panel": "#fff"}})");
    Draw();
    window.Destroy();
    // The very first frame after closing is measured, because that is when the figures return.
    const WorldDrawCounts closing = Draw();
    EXPECT_GT(closing.Redrawn, 0) << "closing a window";
    EXPECT_EQ(closing.RedrawnWhole, 0) << "closing a window";

    const std::size_t coarse = Draw().Triangles;
    // The redraw caused by the camera's own change falls into the first Draw inside zoom. The
    // counts returned are those of the second, where the new level arrives.
    const WorldDrawCounts finer = zoom(2);
    EXPECT_GT(finer.Triangles, coarse) << "a finer level of detail";
    EXPECT_GT(finer.Redrawn, 0) << "a finer level of detail";
    EXPECT_EQ(finer.RedrawnWhole, 0) << "a finer level of detail";
}

TEST_F(WorldPictureTest, APreviewShowsOnlyItsSubjectAndOnlyOnTheCanvas) {
    // A red box large enough to fill both pictures. It would show on the screen if the main camera
    // drew this layer, and in the preview if the layer alone decided what a preview contains.
    Show(R"({"layer": "UiPreview", "Model": {"color": "#f00", "shapes": [{"box": 50}]}})");
    SceneObject& card = Show(R"({"Canvas": {}, "/View": {"Picture": {"fit": "stretch"}},
        "/Camera": {"turn": [30, 45, 0], "Camera": {"subject": "Target"}},
        "/Target": {"at": [9, 0, 0], "layer": "UiPreview", "Model": {"shapes": [{"ball": 0.1, "color": "#00f"}]}}})");
    const auto texture = std::make_shared<RenderTexture>(glm::ivec2(64));
    card.Find("Camera")->Require<Camera>().SetTarget(texture);
    card.Find("View")->Require<Picture>().SetTexture(texture);

    Draw();
    // The ball is only 0.1 in size and stands at x = 9, yet must be blue in the middle and 100
    // pixels to the left of it, so the preview camera has to frame its subject by itself.
    EXPECT_GT(Pixel({270, 480}).b, 200);
    EXPECT_GT(Pixel({170, 480}).b, 200) << "fitted to the view";
    EXPECT_EQ(Pixel({5, 5}), glm::ivec3(0));

    card.Find("View")->SetActive(false);
    Draw();
    EXPECT_EQ(Draw().DrawCalls, 0u) << "nobody looks at it";

    // As a page beside the one that a window shows.
    SceneObject& page = Show(R"({"Canvas": {}, "/Viewport": {"Rect": {"size": 400, "clip": true},
        "/View": {"at": [370, 0, 0], "Rect": 300, "Picture": {}}}})");
    // The viewport reaches 200 to each side. A view 300 wide at 370 begins at 370 - 150 = 220 and
    // is clipped away entirely; moved to 300 it begins at 150, so a strip of 50 shows.
    page.Find("Viewport/View")->Require<Picture>().SetTexture(texture);
    // Turning the target gives the preview a reason to be drawn again. Without it, zero draw calls
    // would say nothing about clipping.
    card.Find("Target")->SetRotation(glm::angleAxis(glm::radians(30.f), WorldUp));
    EXPECT_EQ(Draw().DrawCalls, 0u) << "nothing of it shows";
    page.Find("Viewport/View")->SetPosition({300, 0, 0});
    EXPECT_GT(Draw().DrawCalls, 0u) << "a part of it shows";
}

TEST_F(WorldPictureTest, APreviewIsDrawnAgainOnlyWhenItsSubjectChangesAndReusesTheSurfaceOfAClosedOne) {
    const auto& world = Services.Resolve<World>();
    // Camera and view are given the same texture, and the local pointer ends with the call, so the
    // test itself does not keep it alive once the card is destroyed. Doubled braces come out of
    // Format as single ones, and {0} takes the colour.
    const auto open = [&](const char* color) {
        SceneObject& card = Show(Format(R"({{"Canvas": {{}}, "/View": {{"Picture": {{"fit": "stretch"}}}},
            "/Camera": {{"turn": [30, 45, 0], "Camera": {{"subject": "Target"}}}},
            "/Target": {{"layer": "UiPreview", "Model": {{"shapes": [{{"box": 1, "color": "{0}"}}]}}}}}})",
                                        color));
        const auto texture = std::make_shared<RenderTexture>(glm::ivec2(64), world.Surfaces());
        card.Find("Camera")->Require<Camera>().SetTarget(texture);
        card.Find("View")->Require<Picture>().SetTexture(texture);
        return &card;
    };

    SceneObject* card = open("#00f");
    EXPECT_GT(Draw().DrawCalls, 0u);
    EXPECT_GT(Pixel({270, 480}).b, 200);
    EXPECT_EQ(Draw().DrawCalls, 0u) << "nothing changed";
    EXPECT_GT(Pixel({270, 480}).b, 200) << "and the picture stays";

    card->Find("Target")->SetRotation(glm::angleAxis(glm::radians(30.f), WorldUp));
    EXPECT_GT(Draw().DrawCalls, 0u) << "the subject turned";
    EXPECT_EQ(Draw().DrawCalls, 0u);

    // Held for the rest of the test so that the number of surfaces waiting for reuse can be read.
    const auto surfaces = world.Surfaces().lock();
    card->Destroy();
    Draw();
    EXPECT_EQ(surfaces->KeptCount(), 1u) << "a closed preview gives its surface back";
    card = open("#f00");
    EXPECT_GT(Draw().DrawCalls, 0u);
    EXPECT_EQ(surfaces->KeptCount(), 0u) << "and the next one takes it";
    EXPECT_GT(Pixel({270, 480}).r, 200) << "showing its own subject at once";
    // The surface taken over last held a blue picture, of which nothing may shine through.
    EXPECT_LT(Pixel({270, 480}).b, 50);

    card->Destroy();
    Draw();
    card = open("#f00");
    EXPECT_EQ(Draw().DrawCalls, 0u) << "the same subject again finds its picture on the surface given back";
    EXPECT_GT(Pixel({270, 480}).r, 200);
    card->Find("Target")->SetRotation(glm::angleAxis(glm::radians(30.f), WorldUp));
    EXPECT_GT(Draw().DrawCalls, 0u) << "and draws when it changes";

    card->Destroy();
    // Two previews open at once need two surfaces. The blue one is closed first and the red one
    // last, so simply taking the surface that was given back first would bring up the wrong
    // picture.
    SceneObject* other = open("#00f");
    card = open("#f00");
    Draw();
    other->Destroy();
    Draw();
    card->Destroy();
    Draw();
    card = open("#f00");
    EXPECT_EQ(Draw().DrawCalls, 0u) << "of two given back, the one with its picture";
    EXPECT_GT(Pixel({270, 480}).r, 200);
    EXPECT_LT(Pixel({270, 480}).b, 50);
}

TEST_F(WorldPictureTest, APreviewDrawnAheadLeavesItsPictureAtItsOwnDetailForTheFirstThatShowsTheSame) {
    const auto& world = Services.Resolve<World>();
    auto& renderer = Services.Resolve<WorldRenderer>();
    const std::string model = R"("Model": {"shapes": [{"ball": 1, "color": "#f00"}]})";
    // Seen in the world first, at a detail that a preview would stand in with while its own is baked aside.
    SceneObject& seen = Show("{" + model + "}");
    Draw();
    seen.Destroy();
    // Sets the camera's target but leaves the view without a texture, so the preview is shown only
    // when the test hands the texture over.
    const auto card = [&]() -> SceneObject& {
        SceneObject& shown = Show(R"({"Canvas": {}, "/View": {"Picture": {"fit": "stretch"}},
            "/Camera": {"turn": [30, 45, 0], "Camera": {"subject": "Target"}},
            "/Target": {"layer": "UiPreview", )" +
                                  model + "}}");
        shown.Find("Camera")->Require<Camera>().SetTarget(
            std::make_shared<RenderTexture>(glm::ivec2(64), world.Surfaces()));
        return shown;
    };

    SceneObject& ahead = card();
    Camera& aheadCamera = ahead.Find("Camera")->Require<Camera>();
    // Once it has started, as a preview that a window shows has.
    Draw();
    aheadCamera.Target()->Sample();
    // Drawing ahead happens outside Draw, so the counts of the last frame are noted here to see
    // that it leaves them alone.
    const std::size_t calls = renderer.Counts().DrawCalls;
    renderer.DrawPreviewAhead(aheadCamera);
    EXPECT_EQ(renderer.Counts().DrawCalls, calls) << "the frame's counts stay";
    // Closing the card and drawing once gives its surface back, picture included, before the
    // second card looks for one.
    ahead.Destroy();
    Draw();

    SceneObject& shown = card();
    shown.Find("View")->Require<Picture>().SetTexture(shown.Find("Camera")->Require<Camera>().Target());
    EXPECT_EQ(Draw().DrawCalls, 0u) << "the picture drawn ahead is found";
    EXPECT_GT(Pixel({270, 480}).r, 200);
    Services.Resolve<ModelLibrary>().FinishBaking();
    EXPECT_EQ(Draw().DrawCalls, 0u) << "and is of the detail that the preview needs, so none comes to replace it";
}

TEST_F(WorldPictureTest, FiguresThatOthersMostlyHideAreDrawnCoarserAndThoseWhollyHiddenNotAtAll) {
    // Posed models are figures of a crowd; without an animator the same models are drawn each in full.
    constexpr auto Posed = R"({"Animator": {"states": {"Still": {"length": 1}}}, "Model": "Figure"})";
    constexpr auto Unposed = R"({"Model": "Figure"})";
    const auto queue = [&](const char* figure) {
        std::vector<SceneObject*> line;
        for (int place = 0; place < 25; ++place) {
            line.push_back(&Show(figure));
            // Five rows of five, 0.4 apart: place 7 stands at x = 0.8, z = 0.4. The integer
            // division gives the row.
            line.back()->SetPosition(Vec3(place % 5, 0, place / 5) * 0.4f);
        }
        Draw();
        Services.Resolve<ModelLibrary>().FinishBaking();
        const WorldDrawCounts counts = Draw();
        for (SceneObject* member : line) member->Destroy();
        // The picture is copied into the pair, because the next queue draws over the member.
        return std::pair(counts, picture);
    };
    const auto [crowd, seen] = queue(Posed);
    const auto [each, reference] = queue(Unposed);
    EXPECT_LT(crowd.Triangles, each.Triangles * 9 / 10);
    // A pixel counts once, however many of its channels differ by more than 40. The limit is
    // 518400 / 1000, so fewer than 518 pixels may differ.
    int differing = 0;
    for (int y = 0; y < 960; ++y)
        for (int x = 0; x < 540; ++x)
            for (int channel = 0; channel < 3; ++channel)
                if (std::abs(seen.At(x, y)[channel] - reference.At(x, y)[channel]) > 40) {
                    ++differing;
                    break;
                }
    EXPECT_LT(differing, 540 * 960 / 1000) << "the picture stays as it was";

    const Vec3 middle(0, 0.7f, 0);
    // Moved straight towards the camera from the figure's middle, the ball stays centred over it
    // on the screen. It has an animator as well, so it counts as a figure itself.
    Show(R"({"Animator": {"states": {"Still": {"length": 1}}}, "Model": {"shapes": [{"ball": 5, "color": "#888"}]}})")
        .SetPosition(middle - camera.Forward() * 4.f);
    const std::size_t wall = Draw().DrawCalls;
    Show(Posed);
    EXPECT_EQ(Draw().DrawCalls, wall) << "a figure wholly behind the ball is not drawn";
}

TEST_F(WorldPictureTest, ParticlesShowInTheWorldAndOnACanvas) {
    const char* const cases[] = {
        R"({"Particles": {"shape": "star", "color": "#f00", "size": 2, "grow": 1, "speed": 0, "burst": 1}})",
        R"({"Canvas": {}, "/Puff": {"CanvasParticles": {"color": "#f00", "size": 60, "grow": 1, "burst": 1}}})"};
    for (const char* json : cases) {
        SceneObject& effect = Show(json);
        // The component is on the shown object in the first case and on its child in the second,
        // so it is searched for downwards.
        effect.GetInChildren<Particles>()->Play();
        Draw();
        EXPECT_EQ(Pixel({270, 480}).r, 255) << json;
        // The canvas particle of size 60 reaches 30 from the middle, to y = 510, so 600 must stay
        // black.
        EXPECT_EQ(Pixel({270, 600}).r, 0) << json;
        effect.Destroy();
    }
}

} // namespace
} // namespace wardwell
