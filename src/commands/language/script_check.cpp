#include "commands/language/script_check.h"

#include <algorithm>
#include <map>

#include "base/error.h"
#include "base/json.h"
#include "base/text.h"
#include "commands/language/expression.h"
#include "model/scripting/context_object.h"

namespace wardwell {
namespace {

/// The table that an argument's value is a key of; empty for an argument that names no row.
std::string TableOf(const std::string& argument) {
    static const std::map<std::string, std::string, std::less<>> irregular{{"goalId", "unitGoal"},
                                                                           {"exitGoalId", "unitGoal"},
                                                                           {"frameId", "roomType"},
                                                                           {"versionId", "parameter"},
                                                                           {"wayPointId", ""}};
    if (const auto found = irregular.find(argument); found != irregular.end()) return found->second;
    if (argument.ends_with("ParameterId")) return "parameter";
    return argument.ends_with("Id") ? argument.substr(0, argument.size() - 2) : "";
}

} // namespace

std::vector<std::string> ScriptCheck::Faults(const Json& script) const {
    std::vector<std::string> faults;
    try {
        ParseExpression(script);
    } catch (const Error& error) {
        faults.push_back(error.Message());
        return faults;
    }
    Walk(script, faults);
    return faults;
}

void ScriptCheck::Walk(const Json& token, std::vector<std::string>& faults) const {
    if (token.is_array()) {
        for (const auto& element : token) Walk(element, faults);
        return;
    }
    if (!token.is_object() || token.empty()) return;
    const auto call = token.begin();
    const auto& name = call.key();
    const Json& body = *call;
    if (!_commands.contains(name)) faults.push_back("No function " + Quote(name));
    const auto context = body.find("context");
    const bool known = context != body.end() && context->is_string() &&
                       std::ranges::count(ContextNames::All, context->get<std::string>()) > 0;
    if (!known)
        faults.push_back("Command " + Quote(name) + " names no known context" +
                         (context == body.end() ? "" : ": " + WriteJson(*context)));
    for (const auto& [argument, value] : body.items()) {
        if (argument == "context") continue;
        CheckArgument(argument, value, faults);
        Walk(value, faults);
    }
}

void ScriptCheck::CheckArgument(const std::string& argument, const Json& value,
                                std::vector<std::string>& faults) const {
    const auto table = TableOf(argument);
    if (table.empty() || !value.is_string()) return;
    const auto key = value.get<std::string>();
    if (_hasRow(table, key) == false) faults.push_back("The " + table + " " + Quote(key) + " does not exist");
}

} // namespace wardwell
