/*
 * Answers yes-or-no questions about two or three values. CompareNumberArguments gives a three-way
 * result, which the number commands hold against zero; the other commands read integers or text
 * and compare them directly.
 */
#include "commands/vocabulary/logic/comparison_commands.h"

#include "base/format.h"

namespace wardwell {

int CompareNumberArguments(const Arguments& arguments, std::string_view commandName) {
    const auto first = arguments.Evaluate("command1");
    const auto second = arguments.Evaluate("command2");
    if (const auto* number = dynamic_cast<const NumberVar*>(first.get())) return number->CompareTo(*second);
    // Here the second value does the comparing, so the sign is turned round: if the second is
    // larger, CompareTo is positive and the result must be negative.
    if (const auto* number = dynamic_cast<const NumberVar*>(second.get())) return -number->CompareTo(*first);
    throw Error(Format("{0} failed: neither value is comparable", commandName));
}

VarPtr IntegerCompareCommand::Run(const Arguments& arguments) const {
    const auto a = arguments.Integer("a");
    const auto b = arguments.Integer("b");
    if (a < b) return BooleanVar::Of(_mode == Mode::LT || _mode == Mode::LTE);
    if (a > b) return BooleanVar::Of(_mode == Mode::GT || _mode == Mode::GTE);
    return BooleanVar::Of(_mode == Mode::LTE || _mode == Mode::EQ || _mode == Mode::GTE);
}

VarPtr EqualStringCommand::Run(const Arguments& arguments) const {
    const auto first = arguments.String("command1");
    return BooleanVar::Of(first == arguments.String("command2"));
}

VarPtr RangeCommand::Run(const Arguments& arguments) const {
    const auto min = arguments.Integer("min");
    const auto max = arguments.Integer("max");
    const auto value = arguments.Integer("command");
    // With min above max no value passes, so the answer is false rather than an error.
    return BooleanVar::Of(min <= value && value <= max);
}

} // namespace wardwell
