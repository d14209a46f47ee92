/*
 * Looks up a command call's parsed arguments by key and runs the expressions it finds against the
 * call's config; named values and lists are kept apart, and a required key that is absent ends in
 * ThrowMissingKey.
 */
#include "commands/language/arguments.h"

#include "base/error.h"
#include "base/format.h"
#include "commands/language/vars.h"

namespace wardwell {
namespace {

// Scans in order and returns the first match as a pointer into the vector, or null.
template <class T>
const T* FindArgument(const std::vector<std::pair<std::string, T>>& arguments, std::string_view key) {
    for (const auto& [name, argument] : arguments) {
        if (name == key) return &argument;
    }
    return nullptr;
}

} // namespace

bool Arguments::Has(std::string_view key) const {
    // Only named values count: a key whose value was an array is stored under Lists, so Has is
    // false for it and EvaluateOptional gives the null value.
    return FindArgument(_parsed.Named, key) != nullptr;
}

VarPtr Arguments::Evaluate(std::string_view key) const {
    const auto* argument = FindArgument(_parsed.Named, key);
    if (!argument) ThrowMissingKey(key);
    return (*argument)->Execute(_config);
}

VarPtr Arguments::EvaluateOptional(std::string_view key) const {
    return Has(key) ? Evaluate(key) : NullVar::Instance();
}

const ExpressionList& Arguments::List(std::string_view key) const {
    const auto* list = FindArgument(_parsed.Lists, key);
    if (!list) ThrowMissingKey(key);
    return *list;
}

VarPtr Arguments::EvaluateEntry(const ExpressionPtr& entry) const {
    return entry ? entry->Execute(_config) : NullVar::Instance();
}

void Arguments::ThrowMissingKey(std::string_view key) const {
    throw KeyNotFoundError(Format("Command [{0}] lacks the argument [{1}]", _commandName, key));
}

} // namespace wardwell
