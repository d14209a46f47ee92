/*
 * Answers for the reporting services on this machine by writing each call as a line of JSON to a
 * shared `ReportJournal`. The service classes record first and then post any reply to
 * `DeferredCalls`, so callbacks do not run inside the request. The journal can hold its lines in
 * memory between `Hold` and `Release`, and trims its file when it would grow past `MaxBytes`.
 */
#include "platform/vendor/local_reporting.h"

#include "base/json.h"
#include "base/log.h"
#include "platform/deferred_calls.h"
#include "platform/files.h"
#include "platform/time_source.h"

namespace wardwell {

void ReportJournal::Record(std::string_view service, std::string_view call, std::string_view name,
                           const SdkParameters& parameters) {
    // Stamped when the call is made, so a held line keeps its own time and not that of its
    // release.
    Json line{{"time", DateTimeText(_time.UtcNow())}, {"service", service}, {"call", call}};
    if (!name.empty()) line["name"] = name;
    for (const auto& [key, value] : parameters)
        line["parameters"][key] = std::visit([](const auto& plain) { return Json(plain); }, value);
    if (_held) {
        _held->push_back(WriteJson(line) + '\n');
    } else {
        Write(WriteJson(line) + '\n');
    }
}

void ReportJournal::Hold() {
    // Starts a new empty list even if lines are already held, so call it once per `Release`.
    _held.emplace();
}

void ReportJournal::Release() {
    // Ends the holding before anything is written. Without a `Hold` before it, this does nothing.
    const auto held = std::exchange(_held, std::nullopt);
    if (held)
        for (const auto& line : *held) Write(line);
}

void ReportJournal::Write(const std::string& line) {
    // Failing to write must not disturb the game code that reports. Only the first failure is
    // logged, but later lines are still tried.
    try {
        Append(line);
    } catch (const std::exception& error) {
        if (!std::exchange(_hasFailed, true)) Log::Warning(error.what());
    }
}

void ReportJournal::Append(const std::string& line) {
    std::error_code absent;
    // If the file's size cannot be read, as before the first line, trimming is skipped.
    if (const auto size = std::filesystem::file_size(_file, absent); !absent && size + line.size() > MaxBytes) {
        const auto text = ReadFile(_file);
        // Keeps the newest whole lines, less than half the limit. With a limit of 1000, a file of
        // 990 and a line of 20, the search starts at 490 and the text after the next line break
        // stays. `min` keeps the subtraction from wrapping when the file is shorter than half the
        // limit.
        const auto cut = text.find('\n', text.size() - std::min<std::size_t>(text.size(), MaxBytes / 2));
        WriteFile(_file, cut == std::string::npos ? "" : text.substr(cut + 1));
    }
    AppendToFile(_file, line);
}

void LocalAppAnalytics::Activate(const std::string& /*key*/, std::function<void()> onActive) {
    _journal.Record("appAnalytics", "activate");
    _calls.Post(std::move(onActive));
}

void LocalAppAnalytics::ReportEvent(const std::string& name, const SdkParameters& parameters) {
    _journal.Record("appAnalytics", "event", name, parameters);
}

void LocalAppAnalytics::SendBufferedEvents() {
    _journal.Record("appAnalytics", "sendBufferedEvents");
}

void LocalAppAnalytics::RequestDeviceId(std::function<void(std::optional<std::string>)> reply) {
    _journal.Record("appAnalytics", "requestDeviceId");
    // The id is copied into the call, so the reply does not depend on this object.
    _calls.Post([reply = std::move(reply), id = _deviceId] { reply(id); });
}

void LocalAttribution::Start() {
    _journal.Record("attribution", "start");
}

void LocalAttribution::ReportAdRevenue(const AdRevenueReport& report) {
    SdkParameters parameters{{"monetizationNetwork", report.MonetizationNetwork},
                             {"mediationNetwork", report.MediationNetwork},
                             {"currency", report.Currency},
                             {"revenue", report.Revenue}};
    // Added last, so a report's own parameter replaces a fixed one of the same key in the journal.
    parameters.insert(parameters.end(), report.Parameters.begin(), report.Parameters.end());
    _journal.Record("attribution", "adRevenue", {}, parameters);
}

void LocalEventAnalytics::CheckDependencies(std::function<void(const std::string&)> reply) {
    _journal.Record("eventAnalytics", "checkDependencies");
    _calls.Post([reply = std::move(reply)] { reply(AvailableStatus); });
}

void LocalEventAnalytics::LogEvent(const std::string& name, const SdkParameters& parameters) {
    _journal.Record("eventAnalytics", "event", name, parameters);
}

void LocalEventAnalytics::Shutdown() {
    _journal.Record("eventAnalytics", "shutdown");
}

void LocalCrashReporter::SetDebugMode(bool enabled) {
    // The empty name leaves the "name" field out of the line.
    _journal.Record("crashReports", "setDebugMode", {}, {{"enabled", enabled}});
}

void LocalCrashReporter::CaptureMessage(const std::string& message) {
    _journal.Record("crashReports", "message", {}, {{"message", message}});
}

void LocalSocialPlatform::Initialize(std::function<void()> onComplete, std::function<void(bool)> /*onVisibility*/) {
    _journal.Record("social", "initialize");
    _calls.Post([this, onComplete = std::move(onComplete)] {
        // Set before the callback, so that code called from it already finds the platform
        // initialized.
        _initialized = true;
        onComplete();
    });
}

void LocalSocialPlatform::ReportActivation() {
    _journal.Record("social", "activation");
}

} // namespace wardwell
