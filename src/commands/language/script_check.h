#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/json_fwd.h"

namespace wardwell {

/// Looks a script over without running it, for what would stop its run: a malformed command, a command that the
/// language lacks, a context that no run offers, or an argument naming a row that its table lacks.
class ScriptCheck {
public:
    /// Whether a table has a row of that key; nothing for a name that is no table.
    using RowTest = std::function<std::optional<bool>(std::string_view table, std::string_view key)>;

    ScriptCheck(std::set<std::string, std::less<>> commands, RowTest hasRow)
        : _commands(std::move(commands)), _hasRow(std::move(hasRow)) {}

    /// Each fault in words; none for a sound script.
    std::vector<std::string> Faults(const Json& script) const;

private:
    void Walk(const Json& token, std::vector<std::string>& faults) const;
    void CheckArgument(const std::string& argument, const Json& value, std::vector<std::string>& faults) const;

    std::set<std::string, std::less<>> _commands;
    RowTest _hasRow;
};

} // namespace wardwell
