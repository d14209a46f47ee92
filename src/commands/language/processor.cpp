#include "commands/language/processor.h"

#include "base/format.h"
#include "base/numeric.h"
#include "base/random.h"
#include "config/scripts/script_configs.h"
#include "model/game/game_entity.h"

namespace wardwell {

Processor::Processor(CommandTable& commands, IAnalyticsService& analytics, IRandom& random)
    : _tokenProcessorExecutor(commands), _defaults(_tokenProcessorExecutor), _random(random) {
    _defaults.AddContext(ContextNames::Global, *this);
    _defaults.AddContext(ContextNames::Client, *this);
    _defaults.AddContext(ContextNames::Analytics, analytics);
}

void Processor::AddDefaultContext(std::string_view name, ContextObject subject) {
    _defaults.SetContext(name, subject);
}

ExecutionConfig Processor::GetDefaultConfig() {
    auto config = _defaults;
    if (_game) config.AddContext(ContextNames::User, _game->User());
    return config;
}

void Processor::Execute(const BonusConfig* bonus, ExecutionConfig* config) {
    if (bonus) Run(bonus->Command, "bonus_key", bonus->Key, config);
}

void Processor::Execute(const CheatBonusConfig* bonus, ExecutionConfig* config) {
    if (bonus) Run(bonus->Command, "cheat_bonus_key", bonus->Key, config);
}

bool Processor::Execute(const RestrictionConfig* restriction, ExecutionConfig* config) {
    const auto& row = Required(restriction, "The restriction to run");
    return Run(row.Command, {}, row.Key, config)->AsBoolean();
}

VarPtr Processor::ExecuteCommand(const RawCommand& command, std::string_view label, ExecutionConfig* config) {
    return Run(command, "context", label, config);
}

bool Processor::TryExecute(const BonusConfig* bonus, ExecutionConfig* config) {
    return !bonus || Contain(bonus->Key, [&] { Execute(bonus, config); });
}

bool Processor::TryExecute(const CheatBonusConfig* bonus, ExecutionConfig* config) {
    return !bonus || Contain(bonus->Key, [&] { Execute(bonus, config); });
}

bool Processor::TryExecute(const RestrictionConfig* restriction, ExecutionConfig* config) {
    bool holds = false;
    Contain(restriction ? restriction->Key : "", [&] { holds = Execute(restriction, config); });
    return holds;
}

bool Processor::TryExecuteCommand(const RawCommand& command, std::string_view label, ExecutionConfig* config) {
    return Contain(label, [&] { ExecuteCommand(command, label, config); });
}

void Processor::SetDefaultGameContext(GameEntity* game) {
    _game = game;
}

std::int64_t Processor::Random(std::int64_t max) {
    return RandomRange(0, max);
}

std::int64_t Processor::RandomRange(std::int64_t min, std::int64_t max) {
    if (min > max) throw ArgumentOutOfRangeError(Format("No random number lies from {0} up to {1}", min, max));
    return _random.Integer(CheckedCast<int>(min), CheckedCast<int>(max));
}

VarPtr Processor::Run(const RawCommand& script, std::string_view labelKind, std::string_view name,
                      ExecutionConfig* config) {
    if (!config) {
        auto defaults = GetDefaultConfig();
        return Run(script, labelKind, name, &defaults);
    }
    if (!labelKind.empty()) config->SetLabel(labelKind, name);
    return _tokenProcessorExecutor.Execute(script, name, *config);
}

bool Processor::Contain(std::string_view name, const std::function<void()>& run) {
    try {
        run();
        return true;
    } catch (const std::exception&) {
        _failures.Report(name, std::current_exception());
        return false;
    }
}

} // namespace wardwell
