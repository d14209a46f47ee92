#include "engine/world/world_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/animation/animator.h"
#include "engine/graphics/render_target.h"
#include "engine/particles/particles.h"
#include "engine/templates/instantiator.h"
#include "engine/world/camera.h"
#include "engine/world/world.h"
#include "support/engine/world_stage.h"

namespace wardwell {
namespace {

constexpr glm::ivec2 ScreenSize{540, 960};

/// Where two pictures of a size differ, outside the part that a window hides.
int DifferentPixels(const Bitmap& kept, const Bitmap& whole, const Area& hidden) {
    int different = 0;
    for (int y = 0; y < kept.Size.y; ++y)
        for (int x = 0; x < kept.Size.x; ++x)
            if (!hidden.Contains({x + 0.5f, kept.Size.y - y - 0.5f}) &&
                !std::equal(kept.At(x, y), kept.At(x, y) + 4, whole.At(x, y)))
                ++different;
    return different;
}

/// A room with walking figures, glass, shadows and sparks, drawn by a renderer that keeps its picture and by one
/// that draws it whole every frame, while the scene, the camera and the screen change in each way that a game changes
/// them.
TEST(WorldRendererTest, AKeptPictureIsTheWholePictureFrameByFrame) {
    WorldStage stage(true);
    World& world = stage.Services.Resolve<World>();
    Scene& scene = stage.Runtime.GetScene();
    auto& camera =
        stage.Show(R"({"turn": [40, 45, 0], "Camera": {"size": 6, "background": "#9bd97c"}})").Require<Camera>();
    stage.Show(R"({"Model": "Room"})");
    std::vector<Animator*> walkers;
    for (int index = 0; index < 6; ++index) {
        auto& walker = stage.Services.Resolve<Instantiator>().Instantiate<Animator>("Figure");
        walker.Object().SetPosition(Vec3(index % 3 * 1.5f - 2, 0, index / 3 * 2.f - 1));
        walker.SetFloat("Speed", index % 2);
        walkers.push_back(&walker);
    }
    SceneObject& sparks = stage.Show(R"({"at": [1, 1, 1], "Particles": {"shape": "star", "colors": ["#ffd84d", "#f00"],
        "rate": 20, "loop": true, "speed": 1, "spread": 60, "size": 0.3}})");
    sparks.Require<Particles>().Play();
    SceneObject* extra = nullptr;

    WorldRenderer kept(world, scene), whole(world, scene);
    std::vector<float> redrawn;
    for (int frame = 0; frame < 70; ++frame) {
        Area hidden;
        if (frame == 10) extra = &stage.Show(R"({"at": [0, 0, 2], "Model": {"shapes": [{"box": 1, "shadow": true}]}})");
        if (frame == 20) extra->Destroy();
        if (frame >= 25 && frame < 28) camera.Object().SetPosition(Vec3(0.1f * (frame - 24), 0, 0));
        if (frame >= 30 && frame < 40) hidden = {{100, 300}, {440, 700}};
        if (frame == 45) walkers[0]->Object().SetActive(false);
        if (frame == 47) walkers[0]->Object().SetActive(true);
        if (frame == 50) camera.SetSize(5);
        if (frame >= 55 && frame < 60) hidden = {{0, 0}, Vec2(ScreenSize)};
        if (frame == 62) stage.Outside.Resize({480, 800});
        if (frame == 66) stage.Outside.Resize({ScreenSize.x, ScreenSize.y});
        for (std::size_t index = 0; index < walkers.size(); index += 2)
            walkers[index]->Object().SetPosition(walkers[index]->Object().Position() + Vec3(0.03f, 0, 0.02f));
        stage.Screen.Frames();

        kept.DrawPreviews();
        kept.DrawScreen(hidden);
        const glm::ivec2 size(world.ScreenSize());
        const Bitmap keptPicture = ReadPixels(size);
        whole.RedrawAll();
        whole.DrawPreviews();
        whole.DrawScreen(hidden);
        EXPECT_EQ(DifferentPixels(keptPicture, ReadPixels(size), hidden), 0) << "frame " << frame;
        redrawn.push_back(kept.Counts().Redrawn);
    }
    EXPECT_EQ(scene.EscapedErrors(), 0);
    EXPECT_EQ(redrawn[25], 1) << "a camera move";
    EXPECT_EQ(redrawn[50], 1) << "a zoom";
    EXPECT_EQ(redrawn[57], 0) << "behind a window over the whole screen";
    EXPECT_EQ(redrawn[62], 1) << "a smaller screen";
    EXPECT_EQ(redrawn[66], 1) << "the screen as it was";
    std::ranges::sort(redrawn);
    EXPECT_LT(redrawn[redrawn.size() / 2], 0.4f) << "most frames redraw a part";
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
TEST(WorldRendererTest, WhatMovesBehindGlassIsSeenThroughIt) {
    WorldStage stage(true);
    World& world = stage.Services.Resolve<World>();
    Scene& scene = stage.Runtime.GetScene();
    stage.Show(R"({"turn": [40, 45, 0], "Camera": {"size": 6, "background": "#9bd97c"}})");
    stage.Show(R"({"Model": "Room"})");
    auto& walker = stage.Services.Resolve<Instantiator>().Instantiate<Animator>("Figure");
    walker.SetFloat("Speed", 1);

    WorldRenderer kept(world, scene);
    for (int frame = 0; frame < 30; ++frame) {
        walker.Object().SetPosition(Vec3(-3, 0, 0.2f + 0.05f * frame));
        stage.Screen.Frames();
        kept.DrawPreviews();
        kept.DrawScreen({});
        if (frame % 10 != 9) continue;
        const Bitmap keptPicture = ReadPixels(ScreenSize);
        WorldRenderer atOnce(world, scene);
        atOnce.DrawPreviews();
        atOnce.DrawScreen({});
        // Drawn over the glass, the figure would differ in a thousand.
        EXPECT_LT(ClearlyDifferentPixels(keptPicture, ReadPixels(ScreenSize)), 150) << "frame " << frame;
    }
    EXPECT_EQ(scene.EscapedErrors(), 0);
}

} // namespace
} // namespace wardwell
