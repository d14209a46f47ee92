#pragma once

#include <cstdint>

namespace wardwell {

/// Keeps one of SDL's subsystems running.
class SdlSubsystem {
public:
    explicit SdlSubsystem(std::uint32_t flag);
    ~SdlSubsystem();
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

    bool IsRunning() const { return _running; }

private:
    std::uint32_t _flag;
    bool _running;
};

/// While it lives, standard error goes nowhere: drivers chatter there about every device that they fail to find.
class DriverChatterMute {
public:
    DriverChatterMute();
    ~DriverChatterMute();
    DriverChatterMute(const DriverChatterMute&) = delete;
    DriverChatterMute& operator=(const DriverChatterMute&) = delete;

private:
    int _standardError;
};

} // namespace wardwell
