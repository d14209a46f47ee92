#pragma once

#include <cstdint>

namespace wardwell {

/// Tells the game time, in milliseconds.
class IClock {
public:
    virtual ~IClock() = default;
    virtual std::int64_t NowTicks() const = 0;
};

/// The clock that entities and services hold. They are built before the game root, so it reads -1 until it is given
/// one.
class ClockWrapper final : public IClock {
public:
    std::int64_t NowTicks() const override { return _clock ? _clock->NowTicks() : -1; }
    void SetClock(const IClock& clock) { _clock = &clock; }

private:
    const IClock* _clock = nullptr;
};

} // namespace wardwell
