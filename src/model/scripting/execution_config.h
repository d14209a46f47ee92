#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/scripting/context_object.h"

namespace wardwell {

class ITokenProcessor;

/// The state of one run of a script, shared by every command in it. Whoever starts the run keeps the context objects
/// alive until it ends.
class ExecutionConfig {
public:
    explicit ExecutionConfig(ITokenProcessor& tokenProcessor) : _tokenProcessor(&tokenProcessor) {}

    ITokenProcessor& TokenProcessor() const { return *_tokenProcessor; }

    /// Puts `subject` under `name`, in place of an earlier one.
    template <class T>
    void AddContext(std::string_view name, T& subject) {
        SetContext(name, ContextObject::Of(subject));
    }
    void SetContext(std::string_view name, ContextObject subject);
    const ContextObject* FindContext(std::string_view name) const;

    /// Records what started the run; an empty label is recorded as "none".
    void SetLabel(std::string_view kind, std::string_view label);
    const std::vector<std::pair<std::string, std::string>>& StatisticData() const { return _statisticData; }

private:
    ITokenProcessor* _tokenProcessor;
    std::vector<std::pair<std::string, ContextObject>> _contexts;
    std::vector<std::pair<std::string, std::string>> _statisticData;
};

} // namespace wardwell
