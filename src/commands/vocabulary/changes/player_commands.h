#pragma once

#include "commands/vocabulary/content_command.h"
#include "model/effects/effect_entity.h"

namespace wardwell {

class IAnalyticsService;
class TriggerService;
class UIRequestContainer;

/// Overwrites a balance.
class SetMoneyCommand final : public UserCommand {
    VarPtr Run(UserEntity& user, const Arguments& arguments) const override;
};

/// Gives money, or takes it when the amount is negative.
class AddMoneyCommand final : public UserCommand {
    VarPtr Run(UserEntity& user, const Arguments& arguments) const override;
};

/// Overwrites a parameter.
class SetParameterCommand final : public ContentCommand<> {
    using ContentCommand::ContentCommand;
    VarPtr Run(UserEntity& user, const Arguments& arguments) const override;
};

/// Adds to a parameter.
class AddParameterCommand final : public ContentCommand<> {
    using ContentCommand::ContentCommand;
    VarPtr Run(UserEntity& user, const Arguments& arguments) const override;
};

/// Starts a timer afresh.
class SetTimerCommand final : public ContentCommand<> {
    using ContentCommand::ContentCommand;
    VarPtr Run(UserEntity& user, const Arguments& arguments) const override;
};

/// Forgets a timer.
class RemoveTimerCommand final : public ContentCommand<> {
    using ContentCommand::ContentCommand;
    VarPtr Run(UserEntity& user, const Arguments& arguments) const override;
};

/// Changes the building.
class SetBuildingCommand final : public ContentCommand<> {
    using ContentCommand::ContentCommand;
    VarPtr Run(UserEntity& user, const Arguments& arguments) const override;
};

/// Changes the location, unless the hospital is already there.
class SetLocationCommand final : public ContentCommand<> {
    using ContentCommand::ContentCommand;
    VarPtr Run(UserEntity& user, const Arguments& arguments) const override;
};

/// Starts an effect, or prolongs it when it is already active.
class AddEffectCommand final : public ServiceCommand<const EffectEntity::IFactory> {
    using ServiceCommand::ServiceCommand;
    VarPtr Run(UserEntity& user, const Arguments& arguments) const override;
};

/// Ends an effect.
class RemoveEffectCommand final : public ContentCommand<> {
    using ContentCommand::ContentCommand;
    VarPtr Run(UserEntity& user, const Arguments& arguments) const override;
};

/// Fires a trigger with a count.
class TriggerCommand final : public ServiceCommand<TriggerService> {
    using ServiceCommand::ServiceCommand;
    VarPtr Run(UserEntity& user, const Arguments& arguments) const override;
};

/// Opens a dialog, in place of any open one.
class ShowDialogCommand final : public ServiceCommand<IAnalyticsService> {
    using ServiceCommand::ServiceCommand;
    VarPtr Run(UserEntity& user, const Arguments& arguments) const override;
};

/// Asks the interface to propose the pack that covers a shortfall.
class ShowLackOfGoldMetaCommand final : public ContentCommand<AnyContextCommand> {
public:
    ShowLackOfGoldMetaCommand(const IConfigManager& configManager, UIRequestContainer& uiRequests)
        : ContentCommand(configManager), _uiRequests(uiRequests) {}

private:
    VarPtr Run(const Arguments& arguments) const override;

    UIRequestContainer& _uiRequests;
};

} // namespace wardwell
