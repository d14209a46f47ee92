#include "model/clock/tick_loss_counter.h"

#include "base/format.h"
#include "base/log.h"

namespace wardwell {

void TickLossCounter::Count(std::int64_t nextTickAt, std::string_view owner) {
    // Every player action finalizes without moving the next event, so a short run of these is normal.
    constexpr std::int64_t SilentLosses = 50;
    if (_lossTicks > SilentLosses)
        Log::Info(Format("[EntityClock] loss {0} tick {1} of {2}", _lossTicks, nextTickAt, owner));
    ++_lossTicks;
}

} // namespace wardwell
