/*
 * Limits how long a step may take. Start takes over the step's cancellation source and lets an
 * update hook poll a stopwatch. Running out of time cancels the source and drops the hook, while a
 * step that ends in time needs only Dispose.
 */
#pragma once

#include <chrono>
#include <memory>
#include <string_view>

#include "app/clock/update_frame_service.h"
#include "app/loading/steps/bt_cancellation.h"
#include "platform/time_source.h"

namespace wardwell {

/// A watchdog that cancels a step when it takes too long.
class CancellationService {
public:
    CancellationService(UpdateFrameService::IFactory& hookFactory, const ITimeSource& time)
        : _hookFactory(hookFactory), _stopwatch(time) {}

    void Start(std::string_view servicePurpose, std::chrono::milliseconds timeout, BtCancellationSource source);
    void ForceCancel();
    /// Stops watching, and cancels nothing.
    void Dispose() { _hook.reset(); }

private:
    UpdateFrameService::IFactory& _hookFactory;
    Stopwatch _stopwatch;
    BtCancellationSource _source;
    // Null while nothing is watched. Its callback captures this, so the watchdog must not move.
    // Declared last, it is destroyed before the stopwatch and source that the callback uses.
    std::unique_ptr<UpdateFrameService> _hook;
};

/// Makes watchdogs.
class ICancellationServiceFactory {
public:
    virtual ~ICancellationServiceFactory() = default;
    virtual std::unique_ptr<CancellationService> Create() const = 0;
};

class CancellationServiceFactory final : public ICancellationServiceFactory {
public:
    CancellationServiceFactory(UpdateFrameService::IFactory& hookFactory, const ITimeSource& time)
        : _hookFactory(hookFactory), _time(time) {}

    // Each caller owns a watchdog with its own stopwatch, so several steps can be timed side by
    // side.
    std::unique_ptr<CancellationService> Create() const override {
        return std::make_unique<CancellationService>(_hookFactory, _time);
    }

private:
    UpdateFrameService::IFactory& _hookFactory;
    const ITimeSource& _time;
};

} // namespace wardwell
