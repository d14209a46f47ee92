/*
 * Builds the outside services from the launch options and hands out references to them, mostly as
 * interfaces. They all live in one `Services` object, whose members are wired to each other in the
 * order of their declaration, and small factory functions choose the clock, window, audio device
 * and URL opener that suit the run. Between frames `Pump` takes in window events first, then lets
 * HTTP and the deferred calls make progress unless the app is paused.
 */
#include "platform/platform.h"

#include "platform/application.h"
#include "platform/data_folder.h"
#include "platform/deferred_calls.h"
#include "platform/desktop/curl_http_client.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_folders.h"
#include "platform/desktop/headless_outputs.h"
#include "platform/desktop/sdl_audio_device.h"
#include "platform/desktop/sdl_window.h"
#include "platform/desktop/sqlite_settings_store.h"
#include "platform/desktop/termination_signals.h"
#include "platform/input_queue.h"
#include "platform/resources.h"
#include "platform/time_source.h"
#include "platform/vendor/local_ad_mediation.h"
#include "platform/vendor/local_reporting.h"
#include "platform/vendor/notifications_file.h"

namespace wardwell {

namespace {

// Returns null when no frame count was given, and the run then keeps to the system's clocks.
std::unique_ptr<SimulatedTime> SimulationFor(const LaunchOptions& options, const ITimeSource& system) {
    if (!options.Frames) return nullptr;
    const auto now = system.UtcNow();
    // The clocks are read one after the other, so the difference is the UTC offset plus the moment
    // between the reads. Rounding to minutes removes that moment: two hours east with reads 3 ms
    // apart gives 120 min 3 ms, which becomes 120 min.
    const auto offset = system.LocalNow().time_since_epoch() - now.time_since_epoch();
    // From a whole second, so that the seconds of a run fall on the same frames every time.
    return std::make_unique<SimulatedTime>(std::chrono::floor<std::chrono::seconds>(now),
                                           std::chrono::round<std::chrono::minutes>(offset));
}

/// Takes the passing of time from one source and the date from another.
class SplitTime final : public ITimeSource {
public:
    // Keeps references only, so both sources must outlive this object. They may be the same one.
    SplitTime(const ITimeSource& passing, const ITimeSource& calendar) : _passing(passing), _calendar(calendar) {}

    std::chrono::nanoseconds Monotonic() const override { return _passing.Monotonic(); }
    UtcTime UtcNow() const override { return _calendar.UtcNow(); }
    LocalTime LocalNow() const override { return _calendar.LocalNow(); }

private:
    const ITimeSource& _passing;
    const ITimeSource& _calendar;
};

// A headless run gets a window only if it has to take a screenshot, and that one is off screen.
// Otherwise the result is null and `Platform::Display` falls back to `NoWindow`.
std::unique_ptr<SdlWindow> WindowFor(const LaunchOptions& options) {
    if (!options.Headless) return std::make_unique<SdlWindow>(options.Size, SdlWindow::Kind::OnScreen);
    if (!options.Screenshot.empty()) return std::make_unique<SdlWindow>(options.Size, SdlWindow::Kind::OffScreen);
    return nullptr;
}

// Never returns null: a headless run, or a machine where no device opens, gets the silent device,
// so callers need no check.
std::unique_ptr<IAudioDevice> AudioFor(const LaunchOptions& options, const ITimeSource& time) {
    if (!options.Headless)
        if (auto device = SdlAudioDevice::TryOpen()) return device;
    return std::make_unique<SilentAudioDevice>(time);
}

std::unique_ptr<IUrlOpener> UrlOpenerFor(const LaunchOptions& options) {
    if (options.Headless) return std::make_unique<HeadlessUrlOpener>();
    return std::make_unique<DesktopUrlOpener>();
}

} // namespace

// Members are initialized from top to bottom and destroyed from bottom to top, and many
// initializers use members above them. Moving one above something it refers to would make it read
// an object that does not exist yet.
struct Platform::Services {
    explicit Services(const LaunchOptions& options) : Options(options) {}

    LaunchOptions Options;
    Application App;
    InputQueue Input;
    FolderResources Resources{FindContentFolder(Options.ContentDir)};
    SystemTime RealTime;
    std::unique_ptr<SimulatedTime> Simulation = SimulationFor(Options, RealTime);
    // The cast gives both branches a common type, as the two clocks are related only through
    // `ITimeSource`.
    ITimeSource& Passing = Simulation ? static_cast<ITimeSource&>(*Simulation) : RealTime;
    // With `Frames` alone, durations are simulated while dates stay real; `SimulatesCalendar`
    // makes both simulated. Without `Frames`, `Passing` is the real clock, so that flag changes
    // nothing.
    SplitTime Time{Passing, Options.SimulatesCalendar ? Passing : RealTime};
    DeferredCalls Deferred{Time};

    DataFolder Data{Options.DataDir.empty() ? DefaultDataFolder() : Options.DataDir};
    SqliteSettingsStore Settings{Data.Path() / "settings.db"};
    CurlHttpClient Http{Deferred};
    DesktopDevice Device{Data};
    ProcessProfiler Profiler;

    std::unique_ptr<SdlWindow> Window = WindowFor(Options);
    HeadlessDisplay NoWindow{Options.Size};
    std::unique_ptr<IAudioDevice> Audio = AudioFor(Options, Time);
    // Declared after `Audio` and `App`, so it is destroyed before the device its callback uses and
    // the event it listens to.
    Subscription AudioPause = App.PauseChanged.Subscribe([this](bool paused) { Audio->SetPaused(paused); });
    std::unique_ptr<IUrlOpener> UrlOpener = UrlOpenerFor(Options);

    ReportJournal Journal{Data.Path() / "analytics.jsonl", Time};
    LocalAdMediation Ads{Deferred, Time};
    LocalAppAnalytics AppAnalytics{Journal, Deferred, Device.Info().UniqueId};
    LocalAttribution Attribution{Journal};
    LocalEventAnalytics EventAnalytics{Journal, Deferred};
    LocalCrashReporter CrashReporter{Journal};
    LocalSocialPlatform Social{Journal, Deferred};
    NotificationsFile Notifications{Data.Path() / "notifications.json"};
};

Platform::Platform(const LaunchOptions& options) : _services(std::make_unique<Services>(options)) {}
// Defined here because `unique_ptr` needs the complete `Services` to delete it, and the header
// only declares that type.
Platform::~Platform() = default;

void Platform::Pump() {
    auto& services = *_services;
    // Quitting does not cut this call short; the steps below still run.
    if (TerminationRequested()) services.App.Quit();
    // Polled before the pause check, because window events are handed to `App` here. If a paused
    // app returned earlier, it could not learn from its window that it is back in front.
    if (services.Window) services.Deferred.RunGuarded([&] { services.Window->Poll(services.Input, services.App); });
    // As on a phone, nothing answers an app in the background.
    if (services.App.IsPaused()) return;
    // The client was built with `Deferred`, so whatever it posts there while polled is already
    // queued when `RunDue` starts.
    services.Http.Poll();
    services.Deferred.RunDue();
}

void Platform::RecordFrameTime(std::chrono::nanoseconds time) {
    _services->Profiler.RecordFrameTime(time);
}

IDisplay& Platform::Display() {
    return _services->Window ? static_cast<IDisplay&>(*_services->Window) : _services->NoWindow;
}

// clang-format off
const LaunchOptions& Platform::Options() const { return _services->Options; }
Application& Platform::App() { return _services->App; }
InputQueue& Platform::Input() { return _services->Input; }
IAudioDevice& Platform::Audio() { return *_services->Audio; }
IResources& Platform::Resources() { return _services->Resources; }
ITimeSource& Platform::Time() { return _services->Time; }
// Null unless `Frames` was set. Advancing it moves the monotonic part of `Time`, and the dates
// only with `SimulatesCalendar`.
SimulatedTime* Platform::Simulation() { return _services->Simulation.get(); }
DeferredCalls& Platform::Deferred() { return _services->Deferred; }
DataFolder& Platform::Data() { return _services->Data; }
ISettingsStore& Platform::Settings() { return _services->Settings; }
IHttpClient& Platform::Http() { return _services->Http; }
IHostDevice& Platform::Device() { return _services->Device; }
IUrlOpener& Platform::UrlOpener() { return *_services->UrlOpener; }
IProfiler& Platform::Profiler() { return _services->Profiler; }
IAdMediation& Platform::Ads() { return _services->Ads; }
// The same object as `Ads`, seen through its other interface, so its events and remaining time
// belong to the ads shown there.
IAdPlayback& Platform::AdPlayback() { return _services->Ads; }
IAppAnalyticsSdk& Platform::AppAnalytics() { return _services->AppAnalytics; }
IAttributionSdk& Platform::Attribution() { return _services->Attribution; }
IEventAnalyticsSdk& Platform::EventAnalytics() { return _services->EventAnalytics; }
ICrashReporter& Platform::CrashReporter() { return _services->CrashReporter; }
ReportJournal& Platform::Journal() { return _services->Journal; }
ISocialSdk& Platform::Social() { return _services->Social; }
ISystemNotifications& Platform::Notifications() { return _services->Notifications; }
// clang-format on

} // namespace wardwell
