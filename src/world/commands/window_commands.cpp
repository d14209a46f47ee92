/*
 * Script commands that open windows, switch a HUD button, ask for a rating and drive the debug
 * console. Each Run takes what it needs from its context or its arguments and passes the work to a
 * service or window interface. All of them return the null variable, so a script gets no result to
 * act on.
 */
#include "world/commands/window_commands.h"

#include "app/debug/debug_service.h"
#include "base/log.h"
#include "model/game/user_entity.h"
#include "model/rooms/cabinet_entity.h"
#include "model/rooms/room_container.h"
#include "world/commands/script_windows.h"
#include "world/services/rate_us_service.h"

namespace wardwell {

VarPtr OpenWindow::Run(UserEntity& user, const Arguments& arguments) const {
    const auto key = arguments.String("windowType");
    if (key.empty()) throw ArgumentNullError("key");

    if (key == "ManagementWindow") {
        _windows.ShowWindowManagement(user.Building(), user.Location(), ManagementMode::Statistics);
    } else if (key == "DoctorCabinetWindow") {
        // Takes the first cabinet that the room container finds, so having several is fine but
        // having none is an error.
        const auto cabinet = user.RoomContainer().FindFirst<CabinetEntity>();
        if (!cabinet) throw Error("Cant Find Any Cabinet");
        _windows.ShowWindowCabinet(cabinet);
    } else {
        // An unknown window key is only logged and the script goes on, whereas an empty one
        // throws.
        Log::Error("[OpenWindow] Unsupported Window Key: " + key);
    }
    return NullVar::Instance();
}

VarPtr ShowBuildingTabWindowManagement::Run(IScriptWindows& windows, const Arguments&) const {
    windows.SetVisibilityBuildingWindowButton(!windows.VisibilityBuildingWindowButton());
    return NullVar::Instance();
}

VarPtr TryShowRateUsPopupCommand::Run(const Arguments& arguments) const {
    _rateUs.TryShowPopup(arguments.String("showReason"));
    return NullVar::Instance();
}

VarPtr SetDebugConsoleParametersCommand::Run(const Arguments& arguments) const {
    if (!arguments.HasAnyNamed()) throw ArgumentNullError("[SetDebugConsoleParametersCommand] arguments is null");
    // Checked apart from the test above, so that other named arguments without isOpen are reported
    // as a missing key.
    if (!arguments.Has("isOpen")) throw KeyNotFoundError("[SetDebugConsoleParametersCommand] isOpen key not found");
    if (arguments.Boolean("isOpen"))
        _debugService.Console().OpenWindow();
    else
        _debugService.Console().CloseWindow();
    return NullVar::Instance();
}

} // namespace wardwell
