#pragma once

#include <array>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "app/clock/update_frame_service.h"
#include "base/ordered_map.h"
#include "platform/time_source.h"

namespace wardwell {

class IAnalyticsService;

/// Reports how far, and how soon, a start gets. References are the stages that must all be reached for it to end.
class LoadProfilerService {
public:
    static constexpr std::array<std::string_view, 2> CONFIG_LOAD{"end_unpack_configs", "end_download_configs"};
    static constexpr std::array<std::string_view, 1> HANDSHAKE{"get_handshake_response"};

    LoadProfilerService(UpdateFrameService::IFactory& hookFactory, IAnalyticsService& analytics,
                        const ITimeSource& time);

    void Start();
    void Dispose();
    /// Reports a stage, the first time only.
    void SendTechnicalAnalytic(std::string_view message);
    /// Adds references to wait for; fails on one that is known already.
    void AddRefBranch(std::span<const std::string_view> names);
    /// Reports a stage that is a reference.
    void IncrementRefCount(std::string_view name);

private:
    void CheckRefs();
    void TrackEvent(const std::string& stepName);

    UpdateFrameService::IFactory& _hookFactory;
    IAnalyticsService& _analytics;
    Stopwatch _timer;
    std::set<std::string> _statusReports;
    OrderedMap<std::string, bool> _totalReferences{{"ads_service_initialized", false}, {"end_iap_load", false}};
    std::size_t _referenceCount = 0;
    std::int32_t _step = 0;
    std::unique_ptr<UpdateFrameService> _hook;
};

} // namespace wardwell
