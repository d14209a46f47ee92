/*
 * Script commands that pass their arguments to the camera service or the game clock and return the
 * null value. The camera commands only set the goal; the movement follows in the service's own
 * updates, so a script does not wait here for the camera to arrive.
 */
#include "world/commands/staging_commands.h"

#include "app/clock/clock_service.h"
#include "world/camera/camera_service.h"

namespace wardwell {

VarPtr CameraFollowTargetCommand::Run(CameraService& camera, const Arguments& arguments) const {
    const auto target = arguments.String("cameraTargetId");
    camera.SetCameraTarget(target, arguments.Integer("zoom"));
    return NullVar::Instance();
}

VarPtr CameraFocusOnTargetCommand::Run(CameraService& camera, const Arguments& arguments) const {
    const auto target = arguments.String("cameraTargetId");
    camera.FocusCameraOnTarget(target, arguments.Integer("zoom"));
    return NullVar::Instance();
}

VarPtr CameraStopFollowCommand::Run(CameraService& camera, const Arguments&) const {
    // The zoom goal reached so far stays in force, and the next update listens to touches again.
    camera.ClearCameraTarget();
    return NullVar::Instance();
}

VarPtr SetTimeMultiplier::Run(const Arguments& arguments) const {
    // The multiplier is read as a whole number.
    _clock.SetMultiplier(arguments.Integer("multiplier"));
    return NullVar::Instance();
}

VarPtr ResetTimeMultiplier::Run(const Arguments&) const {
    _clock.ResetMultiplier();
    return NullVar::Instance();
}

} // namespace wardwell
