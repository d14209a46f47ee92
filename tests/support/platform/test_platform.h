#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "base/json_fwd.h"
#include "platform/desktop/headless_outputs.h"
#include "platform/platform.h"
#include "platform/vendor/local_ad_mediation.h"
#include "support/base/paths.h"

namespace wardwell {

struct TestPlatformOptions {
    /// Empty for a new temporary folder. Name one to start again on what an earlier run left.
    std::filesystem::path DataDir;
    /// Empty for the shipped content.
    std::filesystem::path ContentDir;
    PixelSize Size{540, 960};
    /// Whether there is an offscreen context to draw on.
    bool Graphics = false;
    bool Dev = false;
    /// With `Dev`: log each frame that is not the picture drawn plainly.
    bool CheckFrames = false;
    std::uint64_t Seed = 1;
};

/// A headless platform on simulated time, with its stand-ins laid open.
class TestPlatform : private TempFolder, public Platform {
public:
    explicit TestPlatform(const TestPlatformOptions& options = {});

    /// Lets time pass in one leap, and delivers what fell due. No frame runs.
    void Advance(std::chrono::nanoseconds time);

    LocalAdMediation& LocalAds();
    SilentAudioDevice& Speaker();
    /// Only without graphics.
    HeadlessDisplay& Screen();
    /// Gives the screen a new size, with graphics or without.
    void Resize(PixelSize size);
    const std::vector<std::string>& OpenedUrls();
    /// The parameters of each event of that name that reached an analytics service, oldest first.
    std::vector<Json> ReportedEvents(std::string_view name);
    Json ScheduledNotifications();
};

} // namespace wardwell
