#pragma once

#include <string_view>

#include "model/scripting/execution_config.h"
#include "model/scripting/var.h"

namespace wardwell {

class GameEntity;
class RawCommand;
struct BonusConfig;
struct CheatBonusConfig;
struct RestrictionConfig;

/// Runs the scripts of the content tables. Without an execution config, a run gets the default one. Nothing is caught:
/// what a script changed before it failed stays changed.
class IProcessor {
public:
    virtual ~IProcessor() = default;

    virtual ExecutionConfig GetDefaultConfig() = 0;

    /// An absent bonus does nothing.
    virtual void Execute(const BonusConfig* bonus, ExecutionConfig* config = nullptr) = 0;
    virtual void Execute(const CheatBonusConfig* bonus, ExecutionConfig* config = nullptr) = 0;
    /// An absent restriction is an error.
    virtual bool Execute(const RestrictionConfig* restriction, ExecutionConfig* config = nullptr) = 0;
    /// Runs a script that is part of some other row; `label` says which.
    virtual VarPtr ExecuteCommand(const RawCommand& command, std::string_view label,
                                  ExecutionConfig* config = nullptr) = 0;

    /// From now on default configs carry the game's player as "user"; nullptr takes it away again.
    virtual void SetDefaultGameContext(GameEntity* game) = 0;

    /// Runs a bonus or a restriction with the default contexts and one more.
    template <class Script, class Subject>
    auto ExecuteWith(const Script* script, std::string_view contextName, Subject& subject) {
        auto config = GetDefaultConfig();
        config.AddContext(contextName, subject);
        return Execute(script, &config);
    }
};

} // namespace wardwell
