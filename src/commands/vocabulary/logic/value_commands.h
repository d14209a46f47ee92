#pragma once

#include "base/numeric.h"
#include "commands/language/command.h"

namespace wardwell {

/// Turns a value into a 64-bit integer.
class IntegerCommand final : public AnyContextCommand {
    VarPtr Run(const Arguments& arguments) const override { return IntegerVar::Of(arguments.Integer("value")); }
};

/// Turns a value into a big integer.
class BigIntegerCommand final : public AnyContextCommand {
    VarPtr Run(const Arguments& arguments) const override { return BigIntegerVar::Of(arguments.BigInteger("value")); }
};

/// Turns a value into a text.
class StringCommand final : public AnyContextCommand {
    VarPtr Run(const Arguments& arguments) const override { return StringVar::Of(arguments.String("value")); }
};

/// Combines two 64-bit integers.
template <std::int64_t (*Operation)(std::int64_t, std::int64_t)>
class ArithmeticCommand final : public AnyContextCommand {
    VarPtr Run(const Arguments& arguments) const override {
        const auto first = arguments.Integer("command1");
        return IntegerVar::Of(Operation(first, arguments.Integer("command2")));
    }
};

using SumCommand = ArithmeticCommand<WrappingAdd<std::int64_t>>;
using MinusCommand = ArithmeticCommand<WrappingSubtract<std::int64_t>>;
using MultiplicationCommand = ArithmeticCommand<WrappingMultiply<std::int64_t>>;

} // namespace wardwell
