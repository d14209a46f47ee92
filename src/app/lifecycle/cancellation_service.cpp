/*
 * Compares the time since Start with the limit whenever the hook runs, and cancels the source once
 * it is exceeded.
 */
#include "app/lifecycle/cancellation_service.h"

namespace wardwell {

void CancellationService::Start(std::string_view servicePurpose, std::chrono::milliseconds timeout,
                                BtCancellationSource source) {
    _source = std::move(source);
    // Restarted before the hook is made, so time from an earlier run does not count.
    _stopwatch.Restart();
    const auto check = [this, timeout] {
        if (timeout.count() < _stopwatch.ElapsedMilliseconds()) ForceCancel();
    };
    _hook = _hookFactory.Create(check, servicePurpose);
}

void CancellationService::ForceCancel() {
    _source.Cancel();
    Dispose();
}

} // namespace wardwell
