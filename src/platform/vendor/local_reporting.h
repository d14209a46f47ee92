#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/vendor/reporting.h"

// Stand-ins for the reporting services: each call becomes a line in one local file, and nothing leaves the machine.
namespace wardwell {

class DeferredCalls;
class ITimeSource;

/// A file of JSON lines that forgets its older half when it is full. Reporting never fails the caller.
class ReportJournal {
public:
    static constexpr std::uintmax_t MaxBytes = 1u << 20;

    ReportJournal(std::filesystem::path file, const ITimeSource& time) : _file(std::move(file)), _time(time) {}

    void Record(std::string_view service, std::string_view call, std::string_view name = {},
                const SdkParameters& parameters = {});

    /// From now on the lines wait here, and those that waited before are dropped, so that a start which may yet fail
    /// writes nothing.
    void Hold();
    /// Writes what waited, and from then on every line at once.
    void Release();

private:
    void Write(const std::string& line);
    void Append(const std::string& line);

    std::filesystem::path _file;
    const ITimeSource& _time;
    bool _hasFailed = false;
    std::optional<std::vector<std::string>> _held;
};

class LocalAppAnalytics final : public IAppAnalyticsSdk {
public:
    LocalAppAnalytics(ReportJournal& journal, DeferredCalls& calls, std::string deviceId)
        : _journal(journal), _calls(calls), _deviceId(std::move(deviceId)) {}

    void Activate(const std::string& key, std::function<void()> onActive) override;
    void ReportEvent(const std::string& name, const SdkParameters& parameters) override;
    void SendBufferedEvents() override;
    void RequestDeviceId(std::function<void(std::optional<std::string>)> reply) override;

private:
    ReportJournal& _journal;
    DeferredCalls& _calls;
    std::string _deviceId;
};

class LocalAttribution final : public IAttributionSdk {
public:
    explicit LocalAttribution(ReportJournal& journal) : _journal(journal) {}

    void Start() override;
    void ReportAdRevenue(const AdRevenueReport& report) override;

private:
    ReportJournal& _journal;
};

class LocalEventAnalytics final : public IEventAnalyticsSdk {
public:
    LocalEventAnalytics(ReportJournal& journal, DeferredCalls& calls) : _journal(journal), _calls(calls) {}

    void CheckDependencies(std::function<void(const std::string&)> reply) override;
    void LogEvent(const std::string& name, const SdkParameters& parameters) override;
    void Shutdown() override;

private:
    ReportJournal& _journal;
    DeferredCalls& _calls;
};

class LocalCrashReporter final : public ICrashReporter {
public:
    explicit LocalCrashReporter(ReportJournal& journal) : _journal(journal) {}

    void SetDebugMode(bool enabled) override;
    std::string Endpoint() const override { return {}; }
    void CaptureMessage(const std::string& message) override;

private:
    ReportJournal& _journal;
};

/// It has no screens of its own, so it never hides the game.
class LocalSocialPlatform final : public ISocialSdk {
public:
    LocalSocialPlatform(ReportJournal& journal, DeferredCalls& calls) : _journal(journal), _calls(calls) {}

    bool IsInitialized() const override { return _initialized; }
    void Initialize(std::function<void()> onComplete, std::function<void(bool)> onVisibility) override;
    void ReportActivation() override;

private:
    ReportJournal& _journal;
    DeferredCalls& _calls;
    bool _initialized = false;
};

} // namespace wardwell
