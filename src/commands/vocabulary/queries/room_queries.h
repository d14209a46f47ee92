#pragma once

#include "commands/vocabulary/content_command.h"

namespace wardwell {

/// The highest level among the cabinets of a type, counted across tiers; 0 without one.
class GetCabinetLevelCommand final : public UserCommand {
    VarPtr Run(UserEntity& user, const Arguments& arguments) const override;
};

/// The number of devices in the first cabinet of a type.
class GetCabinetDeviceCountCommand final : public UserCommand {
    VarPtr Run(UserEntity& user, const Arguments& arguments) const override;
};

/// The timer level of the first cabinet of a type.
class GetCabinetTimerLevelCommand final : public UserCommand {
    VarPtr Run(UserEntity& user, const Arguments& arguments) const override;
};

/// The number of units waiting at the first cabinet of a type.
class GetCabinetLineCountCommand final : public UserCommand {
    VarPtr Run(UserEntity& user, const Arguments& arguments) const override;
};

/// The level of the parking.
class GetParkingLevelCommand final : public UserCommand {
    VarPtr Run(UserEntity& user, const Arguments& arguments) const override;
};

/// The number of parked cars.
class GetParkingCarsCountCommand final : public UserCommand {
    VarPtr Run(UserEntity& user, const Arguments& arguments) const override;
};

/// Whether a room or a sub-room of a room type exists.
class HasRoomCommand final : public UserCommand {
    VarPtr Run(UserEntity& user, const Arguments& arguments) const override;
};

/// Whether the room of a room type is a finished cabinet.
class IsCabinetCommand final : public UserCommand {
    VarPtr Run(UserEntity& user, const Arguments& arguments) const override;
};

/// Whether the room of a room type is still under construction.
class IsFrameCommand final : public UserCommand {
    VarPtr Run(UserEntity& user, const Arguments& arguments) const override;
};

/// Whether a drug store's income is ready to be taken.
class IsDrugStoreProgressCompleteCommand final : public UserCommand {
    VarPtr Run(UserEntity& user, const Arguments& arguments) const override;
};

} // namespace wardwell
