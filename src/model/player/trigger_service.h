#pragma once

#include "base/big_integer.h"
#include "base/event.h"

namespace wardwell {

struct TriggerConfig;

/// Broadcasts named happenings with a count, for quests to tally.
class TriggerService {
public:
    Event<const TriggerConfig&, const BigInteger&> OnTrigger;

    /// Does nothing without a config.
    void Trigger(const TriggerConfig* config, const BigInteger& count = 1) {
        if (config) OnTrigger.Invoke(*config, count);
    }
};

} // namespace wardwell
