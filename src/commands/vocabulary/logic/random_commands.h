#pragma once

#include "commands/language/command.h"

namespace wardwell {

class IRandomProvider;

/// A command that rolls dice.
class RandomCommand : public AnyContextCommand {
public:
    explicit RandomCommand(IRandomProvider& randomProvider) : _randomProvider(randomProvider) {}

protected:
    IRandomProvider& _randomProvider;
};

/// Runs a command with a probability given in millionths.
class ChanceCommand final : public RandomCommand {
    using RandomCommand::RandomCommand;
    VarPtr Run(const Arguments& arguments) const override;
};

/// Runs one item, drawn by weight.
class WeightCommand final : public RandomCommand {
    using RandomCommand::RandomCommand;
    VarPtr Run(const Arguments& arguments) const override;
};

/// Runs one item or its alternative, drawn by weight; draws again among the rest when that place is empty.
class RestrictionWeightCommand final : public RandomCommand {
    using RandomCommand::RandomCommand;
    VarPtr Run(const Arguments& arguments) const override;
};

/// A random integer from the first bound up to, but not including, the second.
class RndRangeCommand final : public RandomCommand {
    using RandomCommand::RandomCommand;
    VarPtr Run(const Arguments& arguments) const override;
};

} // namespace wardwell
