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

/// Runs the scripts of the content tables. Without an execution config, a run gets the default one. What a script
/// changed before it failed stays changed.
///
/// `Execute` passes a failure on. The game itself, running a script while it is played (a timer's, a room's, a unit's,
/// a quest's, an offer's or a player's), uses `TryExecute`: there the failure goes no further than the log, once for
/// each script and reason, and whoever started the script goes on as if it had run, so that no script can stop the
/// game.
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

    /// Whether the bonus ran to its end; an absent one does.
    virtual bool TryExecute(const BonusConfig* bonus, ExecutionConfig* config = nullptr) = 0;
    virtual bool TryExecute(const CheatBonusConfig* bonus, ExecutionConfig* config = nullptr) = 0;
    /// A restriction that fails does not hold.
    virtual bool TryExecute(const RestrictionConfig* restriction, ExecutionConfig* config = nullptr) = 0;
    /// Whether the script ran to its end.
    virtual bool TryExecuteCommand(const RawCommand& command, std::string_view label,
                                   ExecutionConfig* config = nullptr) = 0;

    /// From now on default configs carry the game's player as "user"; nullptr takes it away again.
    virtual void SetDefaultGameContext(GameEntity* game) = 0;

    /// Runs a bonus or a restriction, as `TryExecute` does, with the default contexts and one more.
    template <class Script, class Subject>
    bool TryExecuteWith(const Script* script, std::string_view contextName, Subject& subject) {
        auto config = GetDefaultConfig();
        config.AddContext(contextName, subject);
        return TryExecute(script, &config);
    }
};

} // namespace wardwell
