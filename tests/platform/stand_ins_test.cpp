/*
 * Checks local ads, the analytics journal and audio devices on a test platform. The ad test moves
 * the platform's clock by hand, so what is reported depends on its steps and not on real time. The
 * audio test puts two devices through the same checks, so that they agree.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "base/json.h"
#include "platform/data_folder.h"
#include "platform/desktop/sdl_audio_device.h"
#include "platform/vendor/local_reporting.h"
#include "support/base/throws.h"
#include "support/platform/sample_files.h"
#include "support/platform/test_platform.h"

namespace wardwell {
namespace {

using namespace std::chrono_literals;
using Kind = AdEvent::Kind;

TEST(LocalAds, RewardsOnlyAnAdThatRanToItsEnd) {
    TestPlatform platform;
    auto& ads = platform.LocalAds();
    std::vector<Kind> events;
    const auto listening = ads.Reported.Subscribe([&](const AdEvent& event) { events.push_back(event.What); });
    const auto show = [&] {
        ads.Load(AdFormat::Rewarded, "");
        platform.Advance(LocalAdMediation::LoadTime);
        ads.Show(AdFormat::Rewarded);
        platform.Pump();
    };

    show();
    ads.Dismiss();
    platform.Advance(2s);
    show();
    platform.Advance(4s); // Past the end that the dismissed ad would have had.
    EXPECT_THAT(events,
                testing::ElementsAre(Kind::Loaded, Kind::Displayed, Kind::Hidden, Kind::Loaded, Kind::Displayed));
    // The second ad has run for 4 s and has 1 s left, so an ad lasts 5 s in all.
    EXPECT_FLOAT_EQ(ads.SecondsLeft(), 1);

    events.clear();
    platform.Advance(1s);
    EXPECT_THAT(events, testing::ElementsAre(Kind::RevenuePaid, Kind::RewardReceived, Kind::Hidden));
}

TEST(ReportJournal, StaysUnderItsCapAndKeepsWholeLines) {
    TestPlatform platform;
    // 300 events of over 10,000 bytes make about 3 MB, and each padding ends in a line break and a
    // byte that isn't valid UTF-8.
    for (std::int64_t i = 0; i < 300; ++i)
        platform.AppAnalytics().ReportEvent("tick", {{"i", i}, {"padding", std::string(10'000, 'x') + "\xFF\n"}});

    EXPECT_LE(std::filesystem::file_size(platform.Data().Path() / "analytics.jsonl"), ReportJournal::MaxBytes);
    const auto events = platform.ReportedEvents("tick");
    EXPECT_GT(events.size(), 40u);
    // Older events may go to keep the file under its cap, but the newest one has to be there.
    EXPECT_EQ(events.back()["i"], 299);
}

TEST(AudioDevices, AgreeOnClipsAndVoices) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    TestPlatform platform;
    const auto real = SdlAudioDevice::TryOpen();
    ASSERT_TRUE(real);
    for (auto* device : {&platform.Audio(), static_cast<IAudioDevice*>(real.get())}) {
        EXPECT_ERROR(device->Decode("Sounds/Broken", "RIFF"), Error, "Sounds/Broken");
        const auto clip = device->Decode("Sounds/Long", SampleWav(30));
        EXPECT_NEAR(clip->Length(), 30, 0.01);

        for (int i = 0; i < 100; ++i) device->Play(clip, 1, false);
        const auto music = device->Play(clip, 1, true);
        EXPECT_TRUE(device->IsPlaying(music)) << "one-shots leave room for music";
        device->Stop(music);
        const auto next = device->Play(clip, 1, true);
        // Stops the old voice a second time after a new one has started. The stale handle must not
        // reach the new voice, even if that took over its place.
        device->Stop(music);
        EXPECT_FALSE(device->IsPlaying(music));
        EXPECT_TRUE(device->IsPlaying(next));
    }
}

} // namespace
} // namespace wardwell
