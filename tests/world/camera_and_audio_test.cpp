/*
 * Drives the camera with simulated touches, pinches and wheel turns, and the audio manager with
 * direct calls, then checks what the running game shows or plays. Both fixtures fetch their
 * service from the game on each call, so nothing is kept across a relaunch. Panning, zooming and
 * music ease in over time, so the frames and seconds played between steps are part of what is
 * checked.
 */
#include "config/assets/resource_configs.h"
#include "engine/world/camera.h"
#include "platform/desktop/headless_outputs.h"
#include "world/audio/audio_manager.h"
#include "world/camera/camera_target.h"
#include "world/views/building/building_service.h"
#include "world_test.h"

namespace wardwell {
namespace {

using namespace std::chrono_literals;

class CameraControl : public WorldTest {
protected:
    CameraService& Service() { return Game.Get<CameraService>(); }
    Camera& View() { return *Service().Camera(); }
    Vec3 Pivot() { return View().Object().Parent()->Position(); }
    Vec3 PlaceOf(std::string_view target) {
        return Game.Get<CameraTargetsContainer>().GetTarget(target)->Object().Position();
    }
    const BuildingCameraConfig& Limits() { return *Game.Get<BuildingService>().GetBuildingCameraConfig(); }

    // Plays a frame after each phase, so successive phases arrive in separate frames. The offset
    // counts from Middle, not from the previous touch.
    void Touch(TouchPhase phase, Vec2 offset) {
        Game.Screen().Touch(phase, Middle + offset);
        Game.Frames();
    }

    const Vec2 Middle{270, 480};
};

TEST_F(CameraControl, PastTheThresholdTheGroundStaysUnderTheFinger) {
    const Vec3 start = Pivot();
    Touch(TouchPhase::Down, {0, 0});
    Touch(TouchPhase::Move, {7, 0});
    Touch(TouchPhase::Move, {8, 0});
    EXPECT_EQ(Pivot(), start);

    // Moving by 8 does not pan yet, so the ground that must stick is what lies under the finger
    // here, not under the first touch. A drag that made up for the swallowed 8 would miss this
    // point by far more than 0.1.
    const Vec3 held = *View().ScreenRay(Middle + Vec2(8, 0)).HitGround();
    Touch(TouchPhase::Move, {60, -90});
    EXPECT_LT(glm::distance(View().WorldToScreen(held), Middle + Vec2(60, -90)), .1f);

    // Dragging right sends the pivot toward smaller x, and the exact comparison needs it to stop
    // on the limit itself.
    Touch(TouchPhase::Move, {9000, 0});
    EXPECT_EQ(Pivot().x, Limits().MinX);
}

TEST_F(CameraControl, PinchAndWheelZoomBothCamerasWithinTheLimits) {
    const float start = View().Size();
    Game.Screen().Pinch(Middle, 100, 200);
    EXPECT_LT(View().Size(), start);
    for (const auto& [notches, limit] : {std::pair{100.f, Limits().MinZoom}, {-100.f, Limits().MaxZoom}}) {
        Game.Screen().Wheel(Middle, notches);
        EXPECT_NE(View().Size(), limit) << "it eases";
        Game.Play(1s);
        EXPECT_EQ(View().Size(), limit);
        EXPECT_EQ(Service().UICamera()->Size(), limit);
    }
}

TEST_F(CameraControl, AFocusLetsGoOnArrivalAndAFollowShutsThePlayerOut) {
    Service().FocusCameraOnTarget("parking", 12);
    Game.Frames(2);
    EXPECT_GT(glm::distance(Pivot(), PlaceOf("parking")), 1) << "it glides";
    // A focus clears its target id on arrival, so the empty id is what ends the wait.
    ASSERT_TRUE(Game.PlayUntil([&] { return Service().CameraTargetId().empty(); }, 5s));
    EXPECT_LT(glm::distance(Pivot(), PlaceOf("parking")), .1f);
    EXPECT_EQ(View().Size(), 12);

    Service().SetCameraTarget("checkup", 12);
    Game.Play(5s);
    // The follow still holds its target here, so the drag must not shift the pivot and the tap
    // must not open a window.
    Game.Screen().Drag(Middle, {100, 0});
    Game.Screen().Tap(ObjectIn(Checkup));
    EXPECT_LT(glm::distance(Pivot(), PlaceOf("checkup")), .1f);
    EXPECT_TRUE(TakeOpenedWindows().empty());

    Service().SetCameraTarget("nowhere", 12);
    Game.Frames();
    EXPECT_EQ(std::exchange(Game.Logged.Errors, {}),
              std::vector<std::string>{
                  "CameraTargetsContainer does not contain target nowhere! Check what you're trying to focus at!"});
}

class Sound : public WorldTest {
protected:
    AudioManager& Audio() { return Game.Get<AudioManager>(); }
    void PlayMusic(std::string_view clip) {
        const MusicConfig* config = nullptr;
        // Without a matching row the pointer stays null and is passed on as it is; with several,
        // the last one wins.
        for (const auto& music : Game.Get<IConfigManager>().MusicTable().Values())
            if (music.ResourcePath == clip) config = &music;
        Audio().PlayMusic(config, true);
    }

    /// -1 for a clip that is not playing.
    float GainOf(std::string_view clip) {
        for (const auto& voice : Game.Outside().Speaker().Playing())
            if (voice.Clip->Name() == clip) return voice.Gain;
        return -1;
    }
};

TEST_F(Sound, MusicCrossFadesThroughSilence) {
    const float full = GainOf("Music/Village");
    ASSERT_GT(full, 0);
    PlayMusic("Music/Village");
    Game.Play(1s);
    EXPECT_EQ(GainOf("Music/Village"), full);

    PlayMusic("Music/Town");
    Game.Play(1s);
    // The fades run one after the other, two seconds each: after 1 s the old track is at half,
    // after 3 s it is gone and the new one is at half, and by 4.1 s the new one is full.
    EXPECT_NEAR(GainOf("Music/Village"), full / 2, .05);
    Game.Play(2s);
    EXPECT_EQ(GainOf("Music/Village"), -1);
    EXPECT_NEAR(GainOf("Music/Town"), full / 2, .05);
    Game.Play(1.1s);
    EXPECT_EQ(GainOf("Music/Town"), full);
}

TEST_F(Sound, ATrackThatWasFadedOutPlaysWhenAskedForAgain) {
    const float full = GainOf("Music/Village");
    // The pauses lie on either side of the two-second fade: after 1 s the track is still fading,
    // after 5 s it has stopped.
    for (const auto pause : {1s, 5s}) {
        PlayMusic("");
        Game.Play(pause);
        EXPECT_EQ(Audio().MusicIsPlaying(), pause < 2s);
        PlayMusic("Music/Village");
        Game.Play(5s);
        EXPECT_EQ(GainOf("Music/Village"), full);
    }
}

TEST_F(Sound, MutingIsKeptAcrossLaunchesAndLiftsAtOnce) {
    const auto press = [&] {
        const SoundConfig* config = Game.Get<IConfigManager>().SoundTable().Find("ButtonPress");
        Audio().PlayUISound(config);
        return Audio().IsUISoundPlaying(config);
    };
    Audio().MuteMusic(true);
    Audio().MuteSound(true);
    Game.Relaunch();
    // Zero and not -1: muted music keeps its voice and plays on without gain.
    EXPECT_EQ(GainOf("Music/Village"), 0);
    EXPECT_FALSE(press());

    Game.Frames(2);
    Audio().MuteMusic(false);
    Audio().MuteSound(false);
    // No frame is played after the mute is lifted, so a gain that waited for the next update would
    // fail here.
    EXPECT_GT(GainOf("Music/Village"), 0);
    EXPECT_TRUE(press());
    EXPECT_GT(GainOf("Sounds/ButtonPress"), 0);

    Audio().PlayUISound("Kazoo");
    EXPECT_EQ(std::exchange(Game.Logged.Errors, {}),
              std::vector<std::string>{"SoundConfig with key Kazoo cannot be found!"});
}

} // namespace

} // namespace wardwell
