/*
 * Turns a script's JSON into expression trees and runs them. ParseExpression makes a literal from
 * a plain value and a command from an object, going into the command's arguments recursively.
 * Running a command finds its context object and its implementation through the config, then hands
 * over the arguments unevaluated, so unknown names show up at run time and not while parsing. A
 * shared counter limits how deeply commands nest.
 */
#include "commands/language/expression.h"

#include <optional>
#include <string>

#include "base/error.h"
#include "base/format.h"
#include "base/json.h"
#include "base/scope_exit.h"
#include "commands/language/command.h"
#include "commands/language/command_table.h"
#include "commands/language/json_var.h"
#include "commands/language/token_processor.h"
#include "model/scripting/execution_config.h"

namespace wardwell {
namespace {

/// Runs are limited in depth and so is each script's JSON, but the product of the two would overflow the stack.
constexpr int MostNestedCommands = 2'048;
int nestedCommands = 0;

class LiteralExpression final : public IExpression {
public:
    // The value is built once while parsing, and each run returns the same shared object.
    explicit LiteralExpression(const Json& token) : _value(std::make_shared<JsonVar>(token)) {}

    VarPtr Execute(ExecutionConfig&) const override { return _value; }

private:
    VarPtr _value;
};

class CommandExpression final : public IExpression {
public:
    // The context is read as a plain string, not parsed as an expression. For example, {"give":
    // {"context": "user", "amount": 5, "items": [1, null]}} yields the command give, the context
    // user, a named amount, and a list items with one literal and one empty entry.
    CommandExpression(std::string name, const Json& body) : _commandName(std::move(name)) {
        for (const auto& [key, value] : body.items()) {
            if (key == "context") {
                _contextName = JsonVar(value).AsString();
            } else if (value.is_array()) {
                _arguments.Lists.emplace_back(key, ParseList(value));
            } else {
                _arguments.Named.emplace_back(key, ParseExpression(value));
            }
        }
    }

    VarPtr Execute(ExecutionConfig& config) const override {
        if (!_contextName) throw ArgumentNullError("Command [" + _commandName + "] names no context");
        const auto* subject = config.FindContext(*_contextName);
        if (!subject) throw Error("No context [" + *_contextName + "] found");
        const auto* command = config.TokenProcessor().CommandRepository().Find(_commandName);
        if (!command) throw Error("No function [" + _commandName + "] found");
        // Checked before the count goes up: with 2047 commands running one more may start, and
        // with 2048 the next one throws.
        if (nestedCommands == MostNestedCommands)
            throw Error(Format("Command [{0}] is nested deeper than {1} commands", _commandName, MostNestedCommands));

        ++nestedCommands;
        // Lowers the count on a return and on an exception alike; otherwise each failed script
        // would use up part of the limit for good.
        const ScopeExit leave([] { --nestedCommands; });
        return command->Execute(Arguments(_commandName, _arguments, config), *subject);
    }

private:
    static ExpressionList ParseList(const Json& elements) {
        ExpressionList list;
        for (const auto& element : elements) list.push_back(element.is_null() ? nullptr : ParseExpression(element));
        return list;
    }

    std::string _commandName;
    std::optional<std::string> _contextName;
    ParsedArguments _arguments;
};

} // namespace

ExpressionPtr ParseExpression(const Json& token) {
    if (token.is_array()) throw Error("An expression must be a JSON object or a JSON value: " + WriteJson(token));
    if (!token.is_object()) return std::make_unique<LiteralExpression>(token);

    // Only the first key names the command; further keys in the object are not read. An empty
    // object or an empty name is an error.
    const auto call = token.begin();
    if (call == token.end() || call.key().empty()) throw Error("Failed to parse command: " + WriteJson(token));
    if (!call->is_object()) throw InvalidCastError("The body of a command must be a JSON object: " + WriteJson(token));
    return std::make_unique<CommandExpression>(call.key(), *call);
}

} // namespace wardwell
