#pragma once

#include <chrono>
#include <memory>

#include "platform/launch_options.h"

namespace wardwell {

class Application;
class DataFolder;
class DeferredCalls;
class IAdMediation;
class IAdPlayback;
class IAppAnalyticsSdk;
class IAttributionSdk;
class IAudioDevice;
class ICrashReporter;
class IHostDevice;
class IEventAnalyticsSdk;
class IHttpClient;
class InputQueue;
class IProfiler;
class IResources;
class ISettingsStore;
class ISocialSdk;
class ISystemNotifications;
class ITimeSource;
class IUrlOpener;
class ReportJournal;
class SimulatedTime;

/// The whole outside world, built from the launch options. It must outlive everything that uses a part of it.
class Platform {
public:
    /// Throws an error in plain words when the game cannot run here.
    explicit Platform(const LaunchOptions& options);
    ~Platform();

    const LaunchOptions& Options() const;
    Application& App();
    IDisplay& Display();
    InputQueue& Input();
    IAudioDevice& Audio();
    IResources& Resources();
    ITimeSource& Time();
    /// What drives `Time` in a run of a fixed number of frames, otherwise null.
    SimulatedTime* Simulation();
    DeferredCalls& Deferred();
    DataFolder& Data();
    ISettingsStore& Settings();
    IHttpClient& Http();
    IHostDevice& Device();
    IUrlOpener& UrlOpener();
    IProfiler& Profiler();
    IAdMediation& Ads();
    IAdPlayback& AdPlayback();
    IAppAnalyticsSdk& AppAnalytics();
    IAttributionSdk& Attribution();
    IEventAnalyticsSdk& EventAnalytics();
    ICrashReporter& CrashReporter();
    ISocialSdk& Social();
    ISystemNotifications& Notifications();
    /// The file in which the stand-ins of the reporting services write.
    ReportJournal& Journal();

    /// Calls `visit` with a reference to each service, typed as its users ask for it.
    template <typename Visitor>
    void ForEachService(Visitor&& visit) {
        [&](auto&... services) { (visit(services), ...); }(
            App(), Display(), Input(), Audio(), Resources(), Time(), Deferred(), Data(), Settings(), Http(), Device(),
            UrlOpener(), Profiler(), Ads(), AdPlayback(), AppAnalytics(), Attribution(), EventAnalytics(),
            CrashReporter(), Social(), Notifications());
    }

    /// The work between two frames: gathers input, and delivers lifecycle events and the answers of services.
    void Pump();
    void RecordFrameTime(std::chrono::nanoseconds time);

private:
    struct Services;
    std::unique_ptr<Services> _services;
};

} // namespace wardwell
