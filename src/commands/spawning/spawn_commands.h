#pragma once

#include "commands/language/command.h"
#include "commands/spawning/patient_unroller.h"

namespace wardwell {

class IConfigManager;
class INotificationCenterSender;
class UnitSpawner;
class UserEntity;
struct WayPointContext;

/// A command that bears one unit into the player's hospital.
class SpawnCommand : public Command<UserEntity> {
public:
    SpawnCommand(const UnitSpawner& spawner, const IConfigManager& configManager)
        : _spawner(spawner), _configManager(configManager) {}

protected:
    const UnitSpawner& _spawner;
    const IConfigManager& _configManager;
};

/// Bears a unit at a named way point.
class BornUnitCommand final : public SpawnCommand {
    using SpawnCommand::SpawnCommand;
    VarPtr Run(UserEntity& user, const Arguments& arguments) const override;
};

/// Bears a patient with the illness of the epidemic that a parameter names.
class BornUnitEpidemicCommand final : public SpawnCommand {
    using SpawnCommand::SpawnCommand;
    VarPtr Run(UserEntity& user, const Arguments& arguments) const override;
};

/// Bears a guest whose type and illness two parameters name.
class BornUnitVipCommand final : public SpawnCommand {
    using SpawnCommand::SpawnCommand;
    VarPtr Run(UserEntity& user, const Arguments& arguments) const override;
};

/// Bears a unit straight onto a free device, with the goal that follows the given one.
class BornUnitInCabinetDeviceCommand final : public SpawnCommand {
    using SpawnCommand::SpawnCommand;
    VarPtr Run(UserEntity& user, const Arguments& arguments) const override;
};

/// Bears a car and plays its visit forward, to fill a hospital that was loaded empty.
class BornPatientWithRandomIllnessAndUnroll final : public Command<UserEntity> {
public:
    BornPatientWithRandomIllnessAndUnroll(const UnitSpawner& spawner, INotificationObserver& observers)
        : _spawner(spawner), _unroller(observers) {}

private:
    VarPtr Run(UserEntity& user, const Arguments& arguments) const override;

    const UnitSpawner& _spawner;
    mutable PatientUnitBehaviourUnroller _unroller;
    /// A flag that a call leaves out keeps the value that an earlier call gave it.
    mutable PatientUnitBehaviourUnrollerParams _parameters;
};

/// Bears a unit where the context says and announces the birth, which is how a car learns who its passenger is.
class BornUnitInWayPointContextCommand final : public Command<WayPointContext> {
public:
    BornUnitInWayPointContextCommand(const UnitSpawner& spawner, INotificationCenterSender& notifications)
        : _spawner(spawner), _notifications(notifications) {}

private:
    VarPtr Run(WayPointContext& context, const Arguments& arguments) const override;

    const UnitSpawner& _spawner;
    INotificationCenterSender& _notifications;
};

} // namespace wardwell
