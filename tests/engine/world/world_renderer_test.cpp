#include "engine/world/world_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/animation/animator.h"
#include "engine/graphics/render_target.h"
#include "engine/models/model_library.h"
#include "engine/particles/particles.h"
#include "engine/screen/frame_check.h"
#include "engine/templates/instantiator.h"
#include "engine/world/camera.h"
#include "engine/world/draw_list.h"
#include "engine/world/drawable.h"
#include "engine/world/mesh.h"
#include "engine/world/world.h"
#include "support/engine/world_stage.h"

namespace wardwell {
namespace {

constexpr glm::ivec2 ScreenSize{540, 960};

/// A stage with the sample content, and a renderer that keeps its picture.
struct WorldRendererTest : testing::Test {
    WorldStage Stage{true};
    World& Scenery = Stage.Services.Resolve<World>();
    Scene& Objects = Stage.Runtime.GetScene();
    WorldRenderer Kept{Scenery, Objects};
    /// Kept as where the context cannot copy samples, and its picture of the last frame as kept and drawn plainly.
    WorldRenderer DrawnBack{Scenery, Objects};
    Bitmap DrawnBackPicture, DrawnBackPlainly;

    WorldRendererTest() { DrawnBack.RestoreByDrawing(); }

    /// Runs a frame and draws it as the game does, leaving the screen bound and showing `Kept`'s picture.
    void Draw(const Area& hidden = {}, const Overlay& overlay = {}) {
        Stage.Screen.Frames();
        DrawnBack.DrawPreviews();
        DrawnBack.DrawScreen(hidden, overlay);
        DrawnBackPicture = ReadPixels(glm::ivec2(Scenery.ScreenSize()));
        DrawnBack.DrawPlainly();
        DrawnBackPlainly = ReadPixels(glm::ivec2(Scenery.ScreenSize()));
        Kept.DrawPreviews();
        Kept.DrawScreen(hidden, overlay);
    }
};

/// A room with walking figures, glass, shadows, sparks, a patch of ground under its floor and a camera over it, drawn
/// as it is kept and drawn plainly from the same calls, while the scene, the camera and the screen change in each way
/// that a game changes them.
TEST_F(WorldRendererTest, AKeptPictureIsThePlainPictureFrameByFrame) {
    WorldStage& stage = Stage;
    auto& camera =
        stage.Show(R"({"turn": [40, 45, 0], "Camera": {"size": 6, "background": "#9bd97c"}})").Require<Camera>();
    stage.Show(R"({"Model": "Room"})");
    // Hidden under the floor a hair's breadth below it, which its kept depths must tell apart in every frame.
    stage.Show(R"({"at": [0.5, -0.004, 0.5], "Model": {"shapes": [{"floor": [1, 1], "color": "#f00"}]}})");
    std::vector<Animator*> walkers;
    for (int index = 0; index < 6; ++index) {
        auto& walker = stage.Services.Resolve<Instantiator>().Instantiate<Animator>("Figure");
        walker.Object().SetPosition(Vec3(index % 3 * 1.5f - 2, 0, index / 3 * 2.f - 1));
        walker.SetFloat("Speed", index % 2);
        walkers.push_back(&walker);
    }
    // A camera over the world with depths of its own, which shows a box beneath the floor where a figure walks.
    stage.Show(R"({"turn": [40, 45, 0], "Camera": {"size": 6, "layers": ["WorldUi"], "order": 1}})");
    stage.Show(R"({"layer": "WorldUi", "at": [-1.4, -0.5, -0.6], "Model": {"shapes": [{"box": 0.6}]}})");
    SceneObject& sparks = stage.Show(R"({"at": [1, 1, 1], "Particles": {"shape": "star", "colors": ["#ffd84d", "#f00"],
        "rate": 20, "loop": true, "speed": 1, "spread": 60, "size": 0.3}})");
    sparks.Require<Particles>().Play();
    SceneObject* extra = nullptr;
    const auto pan = [&](float x) { camera.Object().SetPosition(Vec3(x, 0, 0)); };

    std::vector<float> redrawn;
    for (int frame = 0; frame < 90; ++frame) {
        Area hidden;
        if (frame == 10) extra = &stage.Show(R"({"at": [0, 0, 2], "Model": {"shapes": [{"box": 1, "shadow": true}]}})");
        if (frame == 20) extra->Destroy();
        // A pan, and a fling that slows to a stop.
        if (frame >= 25 && frame < 28) pan(0.1f * float(frame - 24));
        if (frame >= 70 && frame < 76) pan(0.3f + 0.02f * float(76 - frame) * float(frame - 69));
        // A window over the middle, and one over everything.
        if (frame >= 30 && frame < 40) hidden = {{100, 300}, {440, 700}};
        if (frame >= 55 && frame < 60) hidden = {{0, 0}, Vec2(ScreenSize)};
        if (frame == 45) walkers[0]->Object().SetActive(false);
        if (frame == 47) walkers[0]->Object().SetActive(true);
        if (frame == 50) camera.SetSize(5);
        // The finer levels that the zoom asked for are taken up while the camera stands still.
        if (frame == 52) stage.Services.Resolve<ModelLibrary>().FinishBaking();
        if (frame == 62) stage.Outside.Resize({480, 800});
        if (frame == 66) stage.Outside.Resize({ScreenSize.x, ScreenSize.y});
        if (frame == 80) camera.SetSize(3.5f);
        if (frame == 83) stage.Services.Resolve<ModelLibrary>().FinishBaking();
        for (std::size_t index = 0; index < walkers.size(); index += 2)
            walkers[index]->Object().SetPosition(walkers[index]->Object().Position() + Vec3(0.03f, 0, 0.02f));
        Draw(hidden);
        const glm::ivec2 size(Scenery.ScreenSize());
        const Bitmap keptPicture = ReadPixels(size);
        Kept.DrawPlainly();
        const Bitmap plainPicture = ReadPixels(size);
        for (const bool drawnBack : {false, true}) {
            const char* way = drawnBack ? "drawn back" : "copied";
            const PictureDifference difference = drawnBack ? Compare(DrawnBackPicture, DrawnBackPlainly, hidden)
                                                           : Compare(keptPicture, plainPicture, hidden);
            EXPECT_LE(difference.OffEdges, PictureDifference::MostOffEdges) << way << ", frame " << frame;
            // The edges of the figures that walk and of the glass that they are seen through, and a few more.
            EXPECT_LT(difference.Clearly, 500) << way << ", frame " << frame;
        }
        redrawn.push_back(Kept.Counts().Redrawn);
    }
    EXPECT_EQ(Objects.EscapedErrors(), 0);
    EXPECT_EQ(redrawn[25], 1) << "a camera move";
    EXPECT_EQ(redrawn[50], 1) << "a zoom";
    EXPECT_EQ(redrawn[57], 0) << "behind a window over the whole screen";
    EXPECT_EQ(redrawn[62], 1) << "a smaller screen";
    EXPECT_EQ(redrawn[66], 1) << "the screen as it was";
    std::ranges::sort(redrawn);
    EXPECT_LT(redrawn[redrawn.size() / 2], 0.4f) << "most frames redraw a part";
}

/// A level square, on the ground unless raised, whose triangles are filled again in the same array, as a drawable may.
class Tile final : public Drawable {
public:
    explicit Tile(World& world, const Color& color = {1, 0, 0, 1}, float height = 0.02f)
        : Drawable(world), _triangles(Mesh::MakeVertexArray(VertexArray::Usage::Static)), _height(height) {
        Paint(color);
    }

    void Paint(const Color& color) {
        _translucent = color.A < 1;
        Mesh mesh;
        for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)})
            mesh.Add(MeshVertex::Lit(Vec3(corner.x, _height, corner.y), WorldUp, color));
        mesh.AddTriangle(0, 1, 2);
        mesh.AddTriangle(0, 2, 3);
        mesh.UploadTo(_triangles);
    }
    void Draw(DrawList& list) override {
        (_translucent ? list.Translucent : list.Solid)
            .push_back({&_triangles, 0, 6, Object().WorldMatrix(), {Vec3(-1, _height, -1), Vec3(1, _height, 1)}});
    }

private:
    VertexArray _triangles;
    float _height;
    bool _translucent = false;
};

/// A call is known by what its array holds, not by where the array lies: one filled again in place is drawn again.
TEST_F(WorldRendererTest, AnArrayFilledAgainIsDrawnAgain) {
    Stage.Show(R"({"turn": [40, 45, 0], "Camera": {"size": 3, "background": "#000"}})");
    Tile& tile = Objects.Create("Tile").Add<Tile>(Scenery);
    for (int frame = 0; frame < 3; ++frame) Draw();
    tile.Paint(Color{0, 0, 1, 1});
    Draw();
    const Bitmap picture = ReadPixels(ScreenSize);
    const std::uint8_t* middle = picture.At(ScreenSize.x / 2, ScreenSize.y / 2);
    EXPECT_GT(middle[2], 100);
    EXPECT_LT(middle[0], 50);
}

/// A call that changes is drawn over the picture kept of those that stayed, which is right where it lies in front of
/// them or comes before them in the list; but one that stayed and comes after it covers it at the same depth in a
/// picture drawn at once, and among glass the later is laid over the earlier. A floor lies a hair's breadth from the
/// ground beneath it, closer than the kept picture's single depth for a pixel can tell.
TEST_F(WorldRendererTest, WhatChangesIsDrawnInItsOrderAmongWhatStayed) {
    auto& camera =
        Stage.Show(R"({"turn": [40, 45, 0], "Camera": {"size": 3, "background": "#000"}})").Require<Camera>();
    const auto expectPlain = [&](const char* what) {
        const Bitmap keptPicture = ReadPixels(ScreenSize);
        Kept.DrawPlainly();
        const Bitmap plainPicture = ReadPixels(ScreenSize);
        EXPECT_LE(Compare(keptPicture, plainPicture).OffEdges, PictureDifference::MostOffEdges) << what;
        EXPECT_LE(Compare(DrawnBackPicture, DrawnBackPlainly).OffEdges, PictureDifference::MostOffEdges)
            << what << ", drawn back";
    };
    for (const float alpha : {1.f, .6f}) {
        Tile& changing = Objects.Create("Changing").Add<Tile>(Scenery, Color{1, 0, 0, alpha}, 0.5f);
        Tile& staying = Objects.Create("Staying").Add<Tile>(Scenery, Color{0, 0, 1, alpha}, 0.5f);
        for (int frame = 0; frame < 3; ++frame) Draw();
        changing.Paint(Color{0, 1, 0, alpha});
        Draw();
        expectPlain(alpha < 1 ? "glass before glass that stayed" : "a solid before one that stayed");
        changing.Object().Destroy();
        staying.Object().Destroy();
    }

    // A solid that stayed is drawn again over one that changed, yet not where that would cover the glass over it.
    camera.SetSize(6);
    Tile& changing = Objects.Create("Changing").Add<Tile>(Scenery, Color{1, 0, 0, 1}, 0.5f);
    changing.Object().SetPosition({-3, 0, -3});
    Objects.Create("Staying").Add<Tile>(Scenery, Color{0, 0, 1, 1}, 0.5f).Object().SetLocalScale(Vec3(3, 1, 3));
    Objects.Create("Glass").Add<Tile>(Scenery, Color{1, 1, 0, .6f}, 1.f).Object().SetPosition({2, 0, 2});
    Tile& flickering = Objects.Create("Flickering").Add<Tile>(Scenery, Color{0, 1, 1, .3f}, 1.2f);
    flickering.Object().SetPosition({2, 0, 2});
    for (int frame = 0; frame < 3; ++frame) Draw();
    changing.Paint(Color{0, 1, 0, 1});
    flickering.Paint(Color{1, 0, 1, .3f});
    Draw();
    expectPlain("glass over a solid that stayed after one that changed");
    for (const char* name : {"Changing", "Staying", "Glass", "Flickering"}) Objects.Find(name)->Destroy();

    // What moves is drawn again over the picture of what stayed wherever it was or is, to the pixel: seen from above,
    // where it ends is where its bounds end.
    camera.Object().SetLocalRotation(FromEuler({90, 0, 0}));
    Objects.Create("Staying").Add<Tile>(Scenery, Color{0, 0, 1, 1}, 0.5f).Object().SetPosition({2, 0, 2});
    Tile& moving = Objects.Create("Moving").Add<Tile>(Scenery, Color{1, 0, 0, 1}, 0.5f);
    for (int frame = 0; frame < 5; ++frame) {
        moving.Object().SetPosition({-2 + 0.3f * float(frame), 0, -1});
        Draw();
        if (frame == 0) continue;
        EXPECT_LT(Kept.Counts().Redrawn, 0.5f);
        EXPECT_EQ(Kept.Counts().RedrawnWhole, 0);
        expectPlain("a solid that moves");
    }
    for (const char* name : {"Staying", "Moving"}) Objects.Find(name)->Destroy();

    // Glass over what moves is drawn again after it only in the tiles drawn again: over the rest of the picture,
    // where it lies already, it would be laid twice. Two solids move, at two of its corners, over one that stays.
    Objects.Create("Staying").Add<Tile>(Scenery, Color{0, 0, 1, 1}, 0.2f).Object().SetLocalScale(Vec3(3, 1, 3));
    Objects.Create("Glass").Add<Tile>(Scenery, Color{1, 1, 0, .5f}, 1.f).Object().SetLocalScale(Vec3(2, 1, 2));
    std::vector<Tile*> under;
    for (const char* name : {"Moving", "Moving too"}) {
        under.push_back(&Objects.Create(name).Add<Tile>(Scenery, Color{1, 0, 0, 1}, 0.5f));
        under.back()->Object().SetLocalScale(Vec3(0.2f, 1, 0.2f));
    }
    // What is left out of date beneath the tiles drawn again would show where an interface that changes brings back
    // the world's picture, as it does over all of it in the last frame.
    const Area everywhere{{0, 0}, Vec2(ScreenSize)};
    for (int frame = 0; frame < 5; ++frame) {
        under[0]->Object().SetPosition({-1.5f + 0.1f * float(frame), 0, -1.5f});
        under[1]->Object().SetPosition({1.5f - 0.1f * float(frame), 0, 1.5f});
        Draw({}, frame == 4 ? Overlay{{&everywhere, 1}, {}, [](std::span<const PixelRect>) {}} : Overlay{});
        if (frame > 0) expectPlain("solids that move under glass larger than they");
    }
    for (const char* name : {"Staying", "Glass", "Moving", "Moving too"}) Objects.Find(name)->Destroy();
    camera.Object().SetLocalRotation(FromEuler({40, 45, 0}));

    camera.SetSize(12);
    Stage.Show(R"({"Model": {"shapes": [{"floor": 20, "color": "#f00"}]}})");
    for (int frame = 0; frame < 3; ++frame) Draw();
    Stage.Show(R"({"at": [0, 0.004, 0], "Model": {"shapes": [{"floor": 10, "color": "#00f"}, {"box": 1}]}})");
    Draw();
    expectPlain("a room bought, last in the list, on the ground that stayed");
    EXPECT_EQ(Objects.EscapedErrors(), 0);
}

/// Where two pictures differ by more than a shadow's edge may, which is a fifth of the light.
int ClearlyDifferentPixels(const Bitmap& one, const Bitmap& other) {
    int different = 0;
    for (int y = 0; y < ScreenSize.y; ++y)
        for (int x = 0; x < ScreenSize.x; ++x)
            for (int channel = 0; channel < 3; ++channel)
                if (std::abs(one.At(x, y)[channel] - other.At(x, y)[channel]) > 24) {
                    ++different;
                    break;
                }
    return different;
}

/// What stays as it was is kept in a picture of its own, which what moves is drawn over: yet a figure that walks
/// behind glass is still seen through it, as in a picture drawn at once. Only the smoothing where a shadow drawn over
/// the kept picture meets what stands on the floor may differ a little, in a pixel here and there along the edge.
TEST_F(WorldRendererTest, WhatMovesBehindGlassIsSeenThroughIt) {
    WorldStage& stage = Stage;
    stage.Show(R"({"turn": [40, 45, 0], "Camera": {"size": 6, "background": "#9bd97c"}})");
    stage.Show(R"({"Model": "Room"})");
    auto& walker = stage.Services.Resolve<Instantiator>().Instantiate<Animator>("Figure");
    walker.SetFloat("Speed", 1);

    for (int frame = 0; frame < 30; ++frame) {
        walker.Object().SetPosition(Vec3(-3, 0, 0.2f + 0.05f * frame));
        Draw();
        if (frame % 10 != 9) continue;
        const Bitmap keptPicture = ReadPixels(ScreenSize);
        WorldRenderer atOnce(Scenery, Objects);
        atOnce.DrawPreviews();
        atOnce.DrawScreen({});
        // Drawn over the glass, the figure would differ in a thousand.
        EXPECT_LT(ClearlyDifferentPixels(keptPicture, ReadPixels(ScreenSize)), 150) << "frame " << frame;
    }
    EXPECT_EQ(Objects.EscapedErrors(), 0);
}

} // namespace
} // namespace wardwell
