#pragma once

#include "commands/language/command.h"

namespace wardwell {

class CameraService;
class ClockService;

using CameraCommand = Command<CameraService, "Invalid context camera">;

/// Keeps the camera on a target until told to stop.
class CameraFollowTargetCommand final : public CameraCommand {
private:
    VarPtr Run(CameraService& camera, const Arguments& arguments) const override;
};

/// Flies the camera to a target, and hands it back to the player there.
class CameraFocusOnTargetCommand final : public CameraCommand {
private:
    VarPtr Run(CameraService& camera, const Arguments& arguments) const override;
};

/// Hands the camera back to the player.
class CameraStopFollowCommand final : public CameraCommand {
private:
    VarPtr Run(CameraService& camera, const Arguments& arguments) const override;
};

/// Makes the game clock run several times as fast.
class SetTimeMultiplier final : public AnyContextCommand {
public:
    explicit SetTimeMultiplier(ClockService& clock) : _clock(clock) {}

private:
    VarPtr Run(const Arguments& arguments) const override;

    ClockService& _clock;
};

/// Brings the game clock back to its normal speed.
class ResetTimeMultiplier final : public AnyContextCommand {
public:
    explicit ResetTimeMultiplier(ClockService& clock) : _clock(clock) {}

private:
    VarPtr Run(const Arguments& arguments) const override;

    ClockService& _clock;
};

} // namespace wardwell
