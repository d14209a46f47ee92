#pragma once

#include "commands/actions/action_records.h"
#include "model/game/model_command.h"

namespace wardwell {

class StaffContainer;

/// Places a doctor in a room.
class SetStaffToRoomCommand final : public IModelCommand<SetStaffToRoomCommandDto> {
public:
    explicit SetStaffToRoomCommand(const StaffContainer& staff) : _staff(staff) {}

    void Execute(const SetStaffToRoomCommandDto& argument) override;

private:
    const StaffContainer& _staff;
};

/// Makes a staff member the active one of their kind in their room.
class AssignStaffCommand final : public IModelCommand<AssignStaffCommandDto> {
public:
    explicit AssignStaffCommand(const StaffContainer& staff) : _staff(staff) {}

    void Execute(const AssignStaffCommandDto& argument) override;

private:
    const StaffContainer& _staff;
};

/// Names a new director.
class SetStaffAsDirectorCommand final : public IModelCommand<SetStaffAsDirectorCommandDto> {
public:
    explicit SetStaffAsDirectorCommand(const StaffContainer& staff) : _staff(staff) {}

    void Execute(const SetStaffAsDirectorCommandDto& argument) override;

private:
    const StaffContainer& _staff;
};

} // namespace wardwell
