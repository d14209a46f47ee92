/*
 * Stores a run's contexts and labels as lists of pairs searched by name. Both setters go through
 * PutEntry, so a name occurs at most once in each list.
 */
#include "model/scripting/execution_config.h"

namespace wardwell {
namespace {

template <class T>
void PutEntry(std::vector<std::pair<std::string, T>>& entries, std::string_view name, T value) {
    for (auto& entry : entries) {
        if (entry.first == name) {
            // Replacing in place keeps the entry's original position.
            entry.second = std::move(value);
            return;
        }
    }
    entries.emplace_back(name, std::move(value));
}

} // namespace

void ExecutionConfig::SetContext(std::string_view name, ContextObject subject) {
    PutEntry(_contexts, name, subject);
}

// The pointer leads into the vector, so adding another context may invalidate it.
const ContextObject* ExecutionConfig::FindContext(std::string_view name) const {
    for (const auto& [contextName, subject] : _contexts) {
        if (contextName == name) return &subject;
    }
    return nullptr;
}

void ExecutionConfig::SetLabel(std::string_view kind, std::string_view label) {
    PutEntry(_statisticData, kind, std::string(label.empty() ? "none" : label));
}

} // namespace wardwell
