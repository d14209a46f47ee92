#pragma once

#include <functional>
#include <string_view>

#include "commands/language/command.h"

namespace wardwell {

/// Negative, zero or positive as "command1" is below, equal to or above "command2". Both must be numbers.
int CompareNumberArguments(const Arguments& arguments, std::string_view commandName);

/// Asks how two numbers are ordered.
template <FixedString Name, class Relation>
class NumberCompareCommand final : public AnyContextCommand {
    VarPtr Run(const Arguments& arguments) const override {
        return BooleanVar::Of(Relation()(CompareNumberArguments(arguments, Name.View()), 0));
    }
};

using EqualCommand = NumberCompareCommand<"EqualCommand", std::equal_to<>>;
using GreaterCommand = NumberCompareCommand<"GreaterCommand", std::greater<>>;
using GreaterOrEqualCommand = NumberCompareCommand<"GreaterOrEqualCommand", std::greater_equal<>>;
using LesserCommand = NumberCompareCommand<"LesserCommand", std::less<>>;

/// Compares "a" and "b" as 64-bit integers, so it also takes bare literals.
class IntegerCompareCommand final : public AnyContextCommand {
public:
    enum class Mode { LT, LTE, EQ, GTE, GT };

    explicit IntegerCompareCommand(Mode mode) : _mode(mode) {}

private:
    VarPtr Run(const Arguments& arguments) const override;

    Mode _mode;
};

/// Whether two values read as the same text.
class EqualStringCommand final : public AnyContextCommand {
    VarPtr Run(const Arguments& arguments) const override;
};

/// Whether an integer lies between two others, both included.
class RangeCommand final : public AnyContextCommand {
    VarPtr Run(const Arguments& arguments) const override;
};

} // namespace wardwell
