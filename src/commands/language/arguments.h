#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "commands/language/expression.h"

namespace wardwell {

/// The arguments of one command call as they were parsed, in document order.
struct ParsedArguments {
    std::vector<std::pair<std::string, ExpressionPtr>> Named;
    std::vector<std::pair<std::string, ExpressionList>> Lists;
};

/// A running command's view of its arguments. Each is evaluated when, and as often as, the command reads it; reading
/// one that the call lacks is a KeyNotFoundError.
class Arguments {
public:
    Arguments(std::string_view commandName, const ParsedArguments& parsed, ExecutionConfig& config)
        : _commandName(commandName), _parsed(parsed), _config(config) {}

    ExecutionConfig& Config() const { return _config; }

    bool Has(std::string_view key) const;
    bool HasAnyNamed() const { return !_parsed.Named.empty(); }

    VarPtr Evaluate(std::string_view key) const;
    /// The null value when the call lacks the key.
    VarPtr EvaluateOptional(std::string_view key) const;
    std::string String(std::string_view key) const { return Evaluate(key)->AsString(); }
    std::int64_t Integer(std::string_view key) const { return Evaluate(key)->AsInteger(); }
    bool Boolean(std::string_view key) const { return Evaluate(key)->AsBoolean(); }
    wardwell::BigInteger BigInteger(std::string_view key) const { return Evaluate(key)->AsBigInteger(); }

    /// The row of the table that the argument names; a KeyNotFoundError when there is none.
    template <class Table>
    const auto& Row(std::string_view key, const Table& table) const {
        return table.At(String(key));
    }

    const ExpressionList& List(std::string_view key) const;
    /// An empty entry of a list gives the null value.
    VarPtr EvaluateEntry(const ExpressionPtr& entry) const;

private:
    [[noreturn]] void ThrowMissingKey(std::string_view key) const;

    std::string_view _commandName;
    const ParsedArguments& _parsed;
    ExecutionConfig& _config;
};

} // namespace wardwell
