#pragma once

#include "commands/language/command.h"

namespace wardwell {

class IUnitFinder;
class UnitEntity;
class UnitView;
class UserEntity;

/// A command that acts on a unit's figure, and does nothing for a unit that has none.
class UnitViewCommand : public Command<UnitEntity> {
public:
    explicit UnitViewCommand(const IUnitFinder& units) : _units(units) {}

private:
    VarPtr Run(UnitEntity& unit, const Arguments& arguments) const final;
    virtual void Apply(UnitView& view, const Arguments& arguments) const = 0;

    const IUnitFinder& _units;
};

/// Shows or hides the bubble with a patient's illness.
class ShowUnitIllnessWidgetCommand final : public UnitViewCommand {
public:
    using UnitViewCommand::UnitViewCommand;

private:
    void Apply(UnitView& view, const Arguments& arguments) const override;
};

/// Plays a state of a unit's animator.
class UnitPlayAnimatorStateCommand final : public UnitViewCommand {
public:
    using UnitViewCommand::UnitViewCommand;

private:
    void Apply(UnitView& view, const Arguments& arguments) const override;
};

/// Plays the effect of a patient who gives up.
class UnitPlayCurseVfxCommand final : public UnitViewCommand {
public:
    using UnitViewCommand::UnitViewCommand;

private:
    void Apply(UnitView& view, const Arguments& arguments) const override;
};

/// Shows or hides the illness bubbles of all units of one type.
class ShowUnitTypeIllnessWidgetCommand final : public Command<UserEntity> {
public:
    explicit ShowUnitTypeIllnessWidgetCommand(const IUnitFinder& units) : _units(units) {}

private:
    VarPtr Run(UserEntity& user, const Arguments& arguments) const override;

    const IUnitFinder& _units;
};

/// Takes a patient's illness away.
class UnitCureIllnessCommand final : public Command<UnitEntity> {
private:
    VarPtr Run(UnitEntity& unit, const Arguments& arguments) const override;
};

} // namespace wardwell
