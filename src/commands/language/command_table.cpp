/*
 * Stores command makers by name and hands out the command each one builds, one instance per name.
 */
#include "commands/language/command_table.h"

namespace wardwell {

void CommandTable::Add(std::string name, Maker make) {
    _entries.Add(std::move(name), Entry{std::move(make), nullptr});
}

const ICommand* CommandTable::Find(std::string_view name) {
    auto* entry = _entries.Find(name);
    if (!entry) return nullptr;
    // If Make throws, Instance stays empty and the next Find tries again.
    if (!entry->Instance) entry->Instance = entry->Make();
    return entry->Instance.get();
}

std::vector<std::string> CommandTable::Names() const {
    const auto names = _entries.Keys();
    return {names.begin(), names.end()};
}

} // namespace wardwell
