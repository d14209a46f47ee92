#include "commands/language/token_processor.h"

#include "base/error.h"
#include "base/format.h"
#include "base/scope_exit.h"

namespace wardwell {

VarPtr TokenProcessorWithCache::Execute(const RawCommand& script, std::string_view name, ExecutionConfig& config) {
    if (!script) throw ArgumentNullError(Format("Script [{0}] has no command", name));
    if (_depth == MaxDepth) throw Error(Format("Script [{0}] is nested deeper than {1} runs", name, MaxDepth));
    _calls = _depth == 0 ? 0 : _calls + 1;
    if (_calls > MaxCalls) throw Error(Format("Script [{0}] is one of more than {1} calls in a run", name, MaxCalls));

    ++_depth;
    const ScopeExit leave([this] { --_depth; });
    return CreateExpression(script).Execute(config);
}

const IExpression& TokenProcessorWithCache::CreateExpression(const RawCommand& script) {
    auto cached = _expressionsCache.find(script.Get());
    if (cached == _expressionsCache.end()) {
        cached = _expressionsCache.emplace(script.Get(), ParsedScript{script, ParseExpression(*script)}).first;
    }
    return *cached->second.Root;
}

} // namespace wardwell
