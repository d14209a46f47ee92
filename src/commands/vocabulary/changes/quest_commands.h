#pragma once

#include "commands/vocabulary/content_command.h"

namespace wardwell {

class IQuestEntryFactory;

/// Starts a quest, unless it is active.
class AddQuestCommand final : public ServiceCommand<const IQuestEntryFactory> {
    using ServiceCommand::ServiceCommand;
    VarPtr Run(UserEntity& user, const Arguments& arguments) const override;
};

/// Drops a quest without its reward.
class CancelQuestCommand final : public UserCommand {
    VarPtr Run(UserEntity& user, const Arguments& arguments) const override;
};

/// Pays and ends an active quest, whether or not its criteria are met.
class CompleteQuestMetaCommand final : public UserCommand {
    VarPtr Run(UserEntity& user, const Arguments& arguments) const override;
};

/// Whether a quest is active.
class IsQuestActiveCommand final : public UserCommand {
    VarPtr Run(UserEntity& user, const Arguments& arguments) const override;
};

/// Starts every quest of a pack.
class AddQuestPackCommand final : public ServiceCommand<const IQuestEntryFactory> {
    using ServiceCommand::ServiceCommand;
    VarPtr Run(UserEntity& user, const Arguments& arguments) const override;
};

/// Checks that a pack exists; its quests stay active.
class RemoveQuestPackCommand final : public ContentCommand<> {
    using ContentCommand::ContentCommand;
    VarPtr Run(UserEntity& user, const Arguments& arguments) const override;
};

/// Checks that a pack and its version parameter exist; its quests stay as they are.
class MigrateQuestPackQuestPackCommand final : public ContentCommand<> {
    using ContentCommand::ContentCommand;
    VarPtr Run(UserEntity& user, const Arguments& arguments) const override;
};

} // namespace wardwell
