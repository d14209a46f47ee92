#pragma once

#include "commands/language/command.h"

namespace wardwell {

/// Does nothing.
class NothingCommand final : public AnyContextCommand {
    VarPtr Run(const Arguments&) const override { return NullVar::Instance(); }
};

/// Runs every item in order.
class AllCommand final : public AnyContextCommand {
    VarPtr Run(const Arguments& arguments) const override;
};

/// Runs one of two optional branches.
class IfCommand final : public AnyContextCommand {
    VarPtr Run(const Arguments& arguments) const override;
};

/// Whether every item holds; stops at the first that does not.
class AndCommand final : public AnyContextCommand {
    VarPtr Run(const Arguments& arguments) const override;
};

/// Whether some item holds; stops at the first that does.
class OrCommand final : public AnyContextCommand {
    VarPtr Run(const Arguments& arguments) const override;
};

/// The opposite of a condition.
class NotCommand final : public AnyContextCommand {
    VarPtr Run(const Arguments& arguments) const override { return BooleanVar::Of(!arguments.Boolean("command")); }
};

/// Whether the run has a context of some name.
class HasContextCommand final : public AnyContextCommand {
    VarPtr Run(const Arguments& arguments) const override;
};

} // namespace wardwell
