/*
 * Checks mixer volumes, looping and clip loading by the gains of the voices a test speaker is
 * playing. Sources belong to scene objects, and both the mixer and the sources use the host's
 * audio device.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "platform/files.h"
#include "support/base/throws.h"
#include "support/platform/sample_files.h"
#include "support/platform/test_platform.h"

namespace wardwell {
namespace {

using testing::ElementsAre;

struct Audio : testing::Test {
    Audio() { WriteFile(Content.Path() / "Sounds/Ding.wav", SampleWav(1)); }

    AudioSource& NewSource() { return Objects.Create("Source").Add<AudioSource>(Mixer, Host.Audio()); }
    std::vector<float> Heard() {
        std::vector<float> gains;
        for (const auto& voice : Host.Speaker().Playing()) gains.push_back(voice.Gain);
        return gains;
    }

    // Declaration order matters: the host needs the folder's path and the mixer needs the host,
    // while the scene comes last and is destroyed first.
    TempFolder Content;
    TestPlatform Host{{.ContentDir = Content.Path()}};
    AudioMixer Mixer{Host.Audio(), Host.Resources()};
    Scene Objects;
};

TEST_F(Audio, VolumesReachSoundsThatAlreadyPlay) {
    const auto clip = Mixer.LoadClip("Sounds/Ding");
    NewSource().PlayOneShot(clip, 0.5f);
    auto& music = NewSource();
    music.SetGroup(AudioGroup::Music);
    music.SetClip(clip);
    music.Play();

    // -80 brings the sound group down to a gain of 0 without touching the music voice; clearing it
    // restores the one-shot's 0.5.
    Mixer.SetParameter("SoundVolume", -80);
    music.SetVolume(0.25f);
    EXPECT_THAT(Heard(), ElementsAre(0, 0.25f));
    Mixer.ClearParameter("SoundVolume");
    music.SetMuted(true);
    EXPECT_THAT(Heard(), ElementsAre(0.5f, 0));
}

TEST_F(Audio, ALoopOutlastsOneShotsButNotItsObject) {
    auto& source = NewSource();
    source.SetClip(Mixer.LoadClip("Sounds/Ding"));
    source.SetLoop(true);
    source.Play();
    // A second Play adds no voice, and neither does the absent clip, so two remain: the loop and
    // one one-shot.
    source.Play();
    source.PlayOneShot(source.Clip());
    source.PlayOneShot(Mixer.LoadClip("Sounds/Absent"));
    EXPECT_EQ(Heard().size(), 2u);

    Host.Advance(std::chrono::seconds(5));
    EXPECT_EQ(Heard().size(), 1u);
    source.Object().Destroy();
    EXPECT_THAT(Heard(), testing::IsEmpty());
}

TEST_F(Audio, ABrokenClipIsAnErrorThatNamesIt) {
    WriteFile(Content.Path() / "Sounds/Broken.wav", "not a sound");
    EXPECT_ERROR(Mixer.LoadClip("Sounds/Broken"), Error, "Sounds/Broken");
}

} // namespace
} // namespace wardwell
