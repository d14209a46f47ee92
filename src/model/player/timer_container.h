/*
 * Keeps timers by the key of their config and saves them as they are. Setting or testing one reads
 * the injected clock, which has to outlive the container.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/ordered_map.h"
#include "model/save/encodable.h"

namespace wardwell {

class IClock;
class ITimerContainerDecoder;
struct TimerConfig;

/// The player's named expiry times. They never tick: whoever cares compares them with the clock.
class TimerContainer final : public IEncodable {
public:
    explicit TimerContainer(const IClock& clock) : _clock(clock) {}

    const OrderedMap<std::string, std::int64_t>& Timers() const { return _timers; }
    std::optional<std::int64_t> ExpiresAt(std::string_view timerId) const;

    void SetTimer(const TimerConfig& config, std::int64_t duration);
    void RemoveTimer(const TimerConfig& config);
    // `notExistsValue` is the answer for a timer that was never set or has been removed, so the
    // caller decides what absence means.
    bool IsTimerExpired(const TimerConfig& config, bool notExistsValue) const;

    void SetupFromDecoder(const ITimerContainerDecoder& decoder);
    void Encode(IEncoder& encoder) const override;

private:
    const IClock& _clock;
    // Values are absolute expiry ticks, not remaining durations.
    OrderedMap<std::string, std::int64_t> _timers;
};

} // namespace wardwell
