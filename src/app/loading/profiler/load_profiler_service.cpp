/*
 * Sends each stage of a start as one analytics event with the elapsed time and a running step
 * number. References are counted as they are reached, and a per-frame check sends "end" once the
 * count reaches the total, or names the missing ones when time runs out.
 */
#include "app/loading/profiler/load_profiler_service.h"

#include "base/format.h"
#include "base/log.h"
#include "model/services/analytics_service.h"

namespace wardwell {

LoadProfilerService::LoadProfilerService(UpdateFrameService::IFactory& hookFactory, IAnalyticsService& analytics,
                                         const ITimeSource& time)
    : _hookFactory(hookFactory), _analytics(analytics), _timer(time) {
    SendTechnicalAnalytic("create");
}

void LoadProfilerService::Start() {
    _timer.Start();
    SendTechnicalAnalytic("service_start");
    _hook = _hookFactory.Create([this] { CheckRefs(); }, "clockService");
}

void LoadProfilerService::Dispose() {
    _timer.Stop();
    _hook.reset();
    Log::Info(Format("[LoadProfiling] {0}", _timer.ElapsedMilliseconds()));
}

void LoadProfilerService::SendTechnicalAnalytic(std::string_view message) {
    // A repeated stage sends nothing and uses up no step number: create, create, service_start
    // gives 0, none, 1.
    if (!_statusReports.emplace(message).second) return;
    TrackEvent("tech_funnel_" + std::string(message));
    ++_step;
}

void LoadProfilerService::AddRefBranch(std::span<const std::string_view> names) {
    for (const auto name : names) _totalReferences.Add(std::string(name), false);
}

void LoadProfilerService::IncrementRefCount(std::string_view name) {
    bool* counted = _totalReferences.Find(name);
    if (!counted) return Log::Error(Format("_totalReferences not contain {0}", name));
    // A stage already sent by SendTechnicalAnalytic still counts here; only a second call for the
    // same reference does not.
    if (std::exchange(*counted, true)) return;
    SendTechnicalAnalytic(name);
    ++_referenceCount;
}

void LoadProfilerService::CheckRefs() {
    constexpr std::int64_t OverdueMilliseconds = 20'001;
    if (_referenceCount >= _totalReferences.size()) {
        _timer.Stop();
        SendTechnicalAnalytic("end");
        _hook.reset();
    } else if (_timer.ElapsedMilliseconds() >= OverdueMilliseconds) {
        _timer.Stop();
        // The hook stays, so a late reference can still bring the "end" event. Further passes send
        // no name twice, since _statusReports holds it. A missing end_iap_load goes out as
        // tech_funnel_wrong_end_iap_load.
        for (const auto& [name, counted] : _totalReferences)
            if (!counted) SendTechnicalAnalytic("wrong_" + name);
    }
}

void LoadProfilerService::TrackEvent(const std::string& stepName) {
    // The reports that exist read this parameter as seconds, whatever its name says.
    _analytics.SendEvent(stepName, {{"time_from_start_ms", _timer.ElapsedSeconds()}, {"step_id", _step}});
}

} // namespace wardwell
