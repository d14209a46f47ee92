#pragma once

#include <functional>
#include <string_view>

#include "commands/language/script_failure_log.h"
#include "commands/language/token_processor.h"
#include "model/scripting/processor.h"
#include "model/scripting/random_provider.h"

namespace wardwell {

class IAnalyticsService;
class IRandom;

/// The command language as the rest of the game sees it.
class Processor final : public IProcessor, public IRandomProvider {
public:
    Processor(CommandTable& commands, IAnalyticsService& analytics, IRandom& random);
    Processor(const Processor&) = delete;
    Processor& operator=(const Processor&) = delete;

    /// Lets the layers above offer scripts an object of theirs, such as the camera.
    void AddDefaultContext(std::string_view name, ContextObject subject);

    ExecutionConfig GetDefaultConfig() override;
    void Execute(const BonusConfig* bonus, ExecutionConfig* config = nullptr) override;
    void Execute(const CheatBonusConfig* bonus, ExecutionConfig* config = nullptr) override;
    bool Execute(const RestrictionConfig* restriction, ExecutionConfig* config = nullptr) override;
    VarPtr ExecuteCommand(const RawCommand& command, std::string_view label,
                          ExecutionConfig* config = nullptr) override;
    bool TryExecute(const BonusConfig* bonus, ExecutionConfig* config = nullptr) override;
    bool TryExecute(const CheatBonusConfig* bonus, ExecutionConfig* config = nullptr) override;
    bool TryExecute(const RestrictionConfig* restriction, ExecutionConfig* config = nullptr) override;
    bool TryExecuteCommand(const RawCommand& command, std::string_view label,
                           ExecutionConfig* config = nullptr) override;
    void SetDefaultGameContext(GameEntity* game) override;

    std::int64_t Random(std::int64_t max) override;
    std::int64_t RandomRange(std::int64_t min, std::int64_t max) override;

private:
    /// Records `name` under `labelKind`, unless that is empty.
    VarPtr Run(const RawCommand& script, std::string_view labelKind, std::string_view name, ExecutionConfig* config);
    /// Whether `run`, which runs the script `name`, came to its end; a failure goes to the log.
    bool Contain(std::string_view name, const std::function<void()>& run);

    TokenProcessorWithCache _tokenProcessorExecutor;
    ExecutionConfig _defaults;
    IRandom& _random;
    GameEntity* _game = nullptr;
    ScriptFailureLog _failures;
};

} // namespace wardwell
