/*
 * Starts the platform headless with a simulated calendar and opens its headless devices to tests.
 * Launch options are derived from the test's options, with empty folders replaced by a temporary
 * one or the shipped content. Accessors cast the platform's interfaces to their headless types,
 * while reported events and notifications are read back from the files in the data folder.
 */
#include "support/platform/test_platform.h"

#include <SDL2/SDL.h>

#include <fstream>

#include "base/json.h"
#include "platform/data_folder.h"
#include "platform/files.h"

namespace wardwell {

namespace {

LaunchOptions LaunchOptionsFor(const TestPlatformOptions& test, const std::filesystem::path& temp) {
    return {.DataDir = test.DataDir.empty() ? temp / "data" : test.DataDir,
            .ContentDir = test.ContentDir.empty() ? SourcePath("content") : test.ContentDir,
            .Size = test.Size,
            .Headless = true,
            .Frames = 0,
            .SimulatesCalendar = true,
            .Seed = test.Seed,
            .Screenshot = test.Graphics ? temp / "screenshot.png" : "",
            .Dev = test.Dev,
            .CheckFrames = test.CheckFrames};
}

} // namespace

// Path comes from the temporary folder, which is the first base class and so is ready before
// Platform is built. It is also destroyed after Platform.
TestPlatform::TestPlatform(const TestPlatformOptions& options) : Platform(LaunchOptionsFor(options, Path())) {}

// The clock moves first, so that the pump finds everything that fell due in the leap.
void TestPlatform::Advance(std::chrono::nanoseconds time) {
    Simulation()->Advance(time);
    Pump();
}

LocalAdMediation& TestPlatform::LocalAds() {
    return dynamic_cast<LocalAdMediation&>(Ads());
}

SilentAudioDevice& TestPlatform::Speaker() {
    return dynamic_cast<SilentAudioDevice&>(Audio());
}

// The cast throws std::bad_cast when the display is of another type, which is why Resize asks for
// graphics first.
HeadlessDisplay& TestPlatform::Screen() {
    return dynamic_cast<HeadlessDisplay&>(Display());
}

void TestPlatform::Resize(PixelSize size) {
    // With graphics, the screen is the window of the context that is current.
    if (Display().HasGraphics())
        SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), size.Width, size.Height);
    else
        Screen().Resize(size);
}

const std::vector<std::string>& TestPlatform::OpenedUrls() {
    return dynamic_cast<HeadlessUrlOpener&>(UrlOpener()).Opened();
}

std::vector<Json> TestPlatform::ReportedEvents(std::string_view name) {
    std::vector<Json> events;
    std::ifstream journal(Data().Path() / "analytics.jsonl");
    for (std::string text; std::getline(journal, text);) {
        // A cheap text search spares the parsing of lines that cannot match. The name may also
        // turn up inside a parameter, so the parsed name is still compared below.
        if (text.find(name) == std::string::npos) continue;
        const auto line = ParseJson(text);
        if (line.value("name", "") == name) events.push_back(line.value("parameters", Json::object()));
    }
    return events;
}

Json TestPlatform::ScheduledNotifications() {
    return ParseJson(ReadFile(Data().Path() / "notifications.json"));
}

} // namespace wardwell
