/*
 * Checks curves, the animator's choice of states, the poses it gives to model pieces and objects,
 * and the lifetime of particles. Curves are read and sampled alone; the rest is shown on a stage,
 * where Screen.Frames lets time pass and Step moves one animator by hand.
 */
#include <gtest/gtest.h>

#include "base/field_reader.h"
#include "base/json.h"
#include "engine/animation/animator.h"
#include "engine/models/model_renderer.h"
#include "engine/particles/particles.h"
#include "support/engine/world_stage.h"

namespace wardwell {
namespace {

class AnimationTest : public testing::Test, protected WorldStage {};

TEST(Curve, IsWrittenInSeveralWays) {
    // Plain keys are spread evenly over 0 to 1, so 0.25 lies halfway between 0 and 10; pairs give
    // the time first, and before the first key its value holds. With 2 cycles 0.6 becomes 1.2,
    // which is 0.2 of the second round. The wave is 1 + 2 sin(2 pi (0.25 + 0.5)) = -1.
    const std::tuple<const char*, float, float> cases[] = {
        {"3", 0.7f, 3},
        {"[0, 10, 0]", 0.25f, 5},
        {"[0, 10, 4]", 1, 4},
        {"[[0.5, 2], [0.6, 8]]", 0.1f, 2},
        {R"({"keys": [0, 10], "ease": "linear", "cycles": 2})", 0.6f, 2},
        {R"({"keys": [1, 0, 1], "ease": "step"})", 0.9f, 0},
        {R"({"base": 1, "wave": 2, "phase": 0.5})", 0.25f, -1},
        {R"({"rise": 360})", 0.5f, 180},
    };
    for (const auto& [json, time, value] : cases)
        EXPECT_NEAR(ReadJson<Curve>(ParseJson(json)).At(time), value, 1e-4) << json;
}

TEST_F(AnimationTest, ParametersAndTriggersChooseTheState) {
    auto& animator = Show(R"({"Animator": {"use": "Figure", "enabled": false}})").Require<Animator>();
    const auto after = [&](float seconds) {
        animator.Step(seconds);
        return animator.StateName();
    };
    animator.SetFloat("Speed", 1);
    animator.SetTrigger("Fidget");
    Screen.Frames(2);
    EXPECT_EQ(animator.StateName(), "Idle") << "only its owner steps a disabled animator";
    EXPECT_EQ(after(0), "Walk");

    animator.SetFloat("Speed", 0);
    EXPECT_EQ(after(0.1f), "Idle") << "a trigger that nothing used is gone";

    // Speed is still 0, so the step leaves Walk for Idle, and there the trigger, not yet used,
    // leads on to Wave.
    animator.Play("Walk");
    animator.SetInteger("Kind", 11);
    animator.SetTrigger("Fidget");
    EXPECT_EQ(after(0.9f), "Wave") << "stopping and fidgeting fit in one step";
    EXPECT_EQ(after(0.2f), "Idle");
    // The wave used up its trigger, so Idle stays.
    EXPECT_EQ(after(0.2f), "Idle");
    EXPECT_FALSE(animator.HasParameter("TimeLeft"));
}

TEST_F(AnimationTest, PiecesTurnAboutTheirPivotsAndObjectsMoveFromTheirRest) {
    SceneObject& root = Show(R"({
        "Animator": {"fade": 1, "states": {"Raised": {"ArmL.rz": -90, "/Lamp.y": 2, "/Lamp.on": 1}, "Rest": {}}},
        "/Lamp": {"at": [0, 1, 0], "active": false},
        "/Look": {"at": [0, 0, 5], "Model": {"shapes": [{"piece": "ArmR", "at": [1, 2, 0], "mirror": true, "shapes": [
            {"piece": "Hand", "at": [0, -1, 0], "ball": 0.2}]}]}}})");
    auto& animator = root.Require<Animator>();
    auto& model = root.Find("Look")->Require<ModelRenderer>();
    const SceneObject& lamp = *root.Find("Lamp");
    // Index 0 is the shape as written and 1 its mirrored twin. The piece's matrix includes the
    // place of the model, hence the 5 along z in both.
    const auto hand = [&](int side) {
        const Shape& shape = model.Asset().Shapes().Shapes[side];
        return TransformPoint(model.PlacePieces()[shape.Piece].Matrix * shape.Matrix, Vec3(0));
    };

    Screen.Frames();
    EXPECT_LT(glm::distance(hand(0), Vec3(1, 1, 5)), 1e-4);
    // The mirrored arm hangs from (-1, 2), and -90 degrees swing its hand from 1 below to 1 beside
    // it, at (-2, 2). The state leaves the other arm alone, so that hand stays at (1, 1).
    EXPECT_LT(glm::distance(hand(1), Vec3(-2, 2, 5)), 1e-4);
    EXPECT_TRUE(lamp.ActiveSelf());
    // The curve adds to the height at rest: 1 + 2 = 3, and half faded 1 + 1 = 2.
    EXPECT_EQ(lamp.Position().y, 3);

    animator.Play("Rest");
    animator.Step(0.5f);
    EXPECT_EQ(lamp.Position().y, 2) << "half faded";
    EXPECT_FALSE(lamp.ActiveSelf());
}

TEST_F(AnimationTest, ParticlesLiveUntilTheLastOfTheirTreeHasDied) {
    SceneObject& root = Show(R"({"Particles": {"burst": 5, "life": 0.5},
        "/Later": {"Particles": {"delay": 1, "rate": 10, "duration": 1, "life": 1}},
        "/Off": {"active": false, "Particles": {"rate": 1, "loop": true}}})");
    auto& particles = root.Require<Particles>();
    EXPECT_FALSE(particles.IsAlive());

    particles.Play();
    EXPECT_EQ(particles.Count(), 5u);
    Screen.Frames(45);
    EXPECT_EQ(particles.Count(), 0u);
    // At sixty frames a second, 119 frames are 1.98 s: Later has waited 1 s and then emitted about
    // ten, none of them older than its life. After 184 frames, or 3.07 s, even one made at 2 s is
    // dead.
    Screen.Frames(74);
    EXPECT_NEAR(root.Find("Later")->Require<Particles>().Count(), 10, 1);
    EXPECT_TRUE(particles.IsAlive());
    Screen.Frames(65);
    EXPECT_FALSE(particles.IsAlive());

    // While inactive, this endless one did not count for the tree. Now it keeps the root alive,
    // even past Stop, until its last particle has died.
    root.Find("Off")->SetActive(true);
    Screen.Frames(600);
    particles.Stop();
    EXPECT_TRUE(particles.IsAlive());
    Screen.Frames(61);
    EXPECT_FALSE(particles.IsAlive());

    particles.Play();
    // Unlike Stop, this leaves no particles to die out, so the tree is dead at once.
    particles.Clear();
    EXPECT_FALSE(particles.IsAlive());
}

} // namespace
} // namespace wardwell
