#pragma once

#include "commands/vocabulary/content_command.h"

namespace wardwell {

class CriteriaChecker;
class IllnessHelper;
class ISkillResolver;

/// The balance of a currency.
class GetMoneyCommand final : public UserCommand {
    VarPtr Run(UserEntity& user, const Arguments& arguments) const override;
};

/// The value of a parameter.
class GetParameterCommand final : public ContentCommand<> {
    using ContentCommand::ContentCommand;
    VarPtr Run(UserEntity& user, const Arguments& arguments) const override;
};

/// The value of a skill over the whole hospital.
class GetSkillValueCommand final : public UserCommand {
public:
    explicit GetSkillValueCommand(const ISkillResolver& skillResolver) : _skillResolver(skillResolver) {}

private:
    VarPtr Run(UserEntity& user, const Arguments& arguments) const override;

    const ISkillResolver& _skillResolver;
};

/// The milliseconds between two arrivals.
class GetSpawnCooldownCommand final : public ContentCommand<AnyContextCommand> {
public:
    GetSpawnCooldownCommand(const IConfigManager& configManager, const ISkillResolver& skillResolver)
        : ContentCommand(configManager), _skillResolver(skillResolver) {}

private:
    VarPtr Run(const Arguments& arguments) const override;

    const ISkillResolver& _skillResolver;
};

/// Whether the hospital stands at a location.
class IsCurrentLocationCommand final : public UserCommand {
    VarPtr Run(UserEntity& user, const Arguments& arguments) const override;
};

/// Whether an effect is active.
class HasEffectCommand final : public UserCommand {
    VarPtr Run(UserEntity& user, const Arguments& arguments) const override;
};

/// Whether a timer was set, be it over or not.
class IsTimerSetCommand final : public UserCommand {
    VarPtr Run(UserEntity& user, const Arguments& arguments) const override;
};

/// Whether a timer is over or was never set.
class IsTimerExpiredCommand final : public ContentCommand<> {
    using ContentCommand::ContentCommand;
    VarPtr Run(UserEntity& user, const Arguments& arguments) const override;
};

/// Whether the hospital can treat an illness.
class IsIllnessCurableCommand final : public UserCommand {
public:
    explicit IsIllnessCurableCommand(const IllnessHelper& illnessHelper) : _illnessHelper(illnessHelper) {}

private:
    VarPtr Run(UserEntity& user, const Arguments& arguments) const override;

    const IllnessHelper& _illnessHelper;
};

/// Whether an offer's own criteria hold, whatever else is on sale in its slot.
class IsOfferAvailableCommand final : public ServiceCommand<const CriteriaChecker> {
    using ServiceCommand::ServiceCommand;
    VarPtr Run(UserEntity& user, const Arguments& arguments) const override;
};

} // namespace wardwell
