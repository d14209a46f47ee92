#pragma once

#include "commands/language/command.h"

namespace wardwell {

class IDebugService;
class IScriptWindows;
class RateUsService;
class UserEntity;

/// Opens the management window, or the window of the first department.
class OpenWindow final : public Command<UserEntity, "Invalid context user"> {
public:
    explicit OpenWindow(IScriptWindows& windows) : _windows(windows) {}

private:
    VarPtr Run(UserEntity& user, const Arguments& arguments) const override;

    IScriptWindows& _windows;
};

/// Switches the HUD's button for buying rooms on, or off again.
class ShowBuildingTabWindowManagement final : public Command<IScriptWindows, "Invalid context UIWindowsManager"> {
private:
    VarPtr Run(IScriptWindows& windows, const Arguments& arguments) const override;
};

/// Asks for a rating, unless it is too soon after the last time.
class TryShowRateUsPopupCommand final : public AnyContextCommand {
public:
    explicit TryShowRateUsPopupCommand(RateUsService& rateUs) : _rateUs(rateUs) {}

private:
    VarPtr Run(const Arguments& arguments) const override;

    RateUsService& _rateUs;
};

/// Opens or closes the debug console.
class SetDebugConsoleParametersCommand final : public AnyContextCommand {
public:
    explicit SetDebugConsoleParametersCommand(IDebugService& debugService) : _debugService(debugService) {}

private:
    VarPtr Run(const Arguments& arguments) const override;

    IDebugService& _debugService;
};

} // namespace wardwell
