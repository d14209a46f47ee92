#pragma once

#include <string_view>
#include <unordered_map>

#include "commands/language/expression.h"
#include "config/members.h"

namespace wardwell {

class CommandTable;

/// Runs the scripts of one run, the first and those it calls, and knows the commands they may name.
class ITokenProcessor {
public:
    virtual ~ITokenProcessor() = default;

    /// `name` says what is running, for errors.
    virtual VarPtr Execute(const RawCommand& script, std::string_view name, ExecutionConfig& config) = 0;
    virtual CommandTable& CommandRepository() = 0;
};

/// Parses each script once, at its first run, and stops scripts that lead back to themselves or take for ever.
class TokenProcessorWithCache final : public ITokenProcessor {
public:
    static constexpr int MaxDepth = 256;
    /// How many scripts one outermost run may call in all.
    static constexpr int MaxCalls = 100'000;

    explicit TokenProcessorWithCache(CommandTable& commands) : _commands(commands) {}

    VarPtr Execute(const RawCommand& script, std::string_view name, ExecutionConfig& config) override;
    CommandTable& CommandRepository() override { return _commands; }

private:
    struct ParsedScript {
        /// Keeps the token alive, so that no other script can take its address.
        RawCommand Source;
        ExpressionPtr Root;
    };

    const IExpression& CreateExpression(const RawCommand& script);

    CommandTable& _commands;
    std::unordered_map<const Json*, ParsedScript> _expressionsCache;
    // Counted here and not per config, because a room's or a quest's bonus starts a run of its own inside another.
    int _depth = 0;
    int _calls = 0;
};

} // namespace wardwell
