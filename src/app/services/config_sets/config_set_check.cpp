/*
 * Collects the reasons why a config set cannot run the game, in stages that build on each other.
 * The audit comes first and ends the check if it finds anything; then required content, scripts
 * and the rows of the saved game are tested through a config manager made for this call. TableKeys
 * answers the script check's lookups from a cache that lives equally long.
 */
#include "app/services/config_sets/config_set_check.h"

#include <map>
#include <set>

#include "app/lifecycle/saved_game_store.h"
#include "base/json.h"
#include "commands/language/command_table.h"
#include "commands/language/script_check.h"
#include "config/config_audit.h"
#include "config/config_manager.h"
#include "config/configs.h"
#include "model/rules/required_content.h"
#include "model/save/saved_rows_check.h"
#include "platform/application.h"

namespace wardwell {
namespace {

/// The keys of each table, read once each.
class TableKeys {
public:
    explicit TableKeys(const ConfigManager& manager) : _manager(manager) {}

    // Returns no value for a name that is not a config table, false for a known table without the
    // key, and true for a row that exists. The row names are copied, as the document is gone after
    // the first lookup.
    std::optional<bool> Has(std::string_view table, std::string_view key) {
        static const std::set<std::string_view> tables{
#define WARDWELL_TABLE(Name) Name##Config::ConfigTypeName,
            WARDWELL_CONFIG_TABLES(WARDWELL_TABLE)
#undef WARDWELL_TABLE
        };
        if (!tables.contains(table)) return std::nullopt;
        auto keys = _keys.find(table);
        if (keys == _keys.end()) {
            std::set<std::string, std::less<>> read;
            const auto document = _manager.ReadDocument(table);
            for (const auto& [name, row] : document.items()) read.insert(name);
            keys = _keys.emplace(std::string(table), std::move(read)).first;
        }
        return keys->second.contains(key);
    }

private:
    const ConfigManager& _manager;
    std::map<std::string, std::set<std::string, std::less<>>, std::less<>> _keys;
};

} // namespace

std::string ConfigSetCheck::Stamp() {
    return Application::Version() + " " + std::to_string(Revision);
}

std::vector<std::string> ConfigSetCheck::Faults(std::shared_ptr<const IConfigStorage> storage) const {
    auto report = AuditConfigs(storage);
    auto faults = std::move(report.Errors);
    // Warnings count as much as errors here: one warning alone makes the set faulty.
    faults.insert(faults.end(), report.Warnings.begin(), report.Warnings.end());
    // What follows reads the tables as the game does, which only tables that read can bear.
    if (!faults.empty()) return faults;

    const ConfigManager manager(std::move(storage), nullptr);
    const auto missing = FindMissingContent(manager);
    faults.insert(faults.end(), missing.begin(), missing.end());

    const auto names = _commands.Names();
    // The lambda below captures keys by reference, so keys is declared before scripts and outlives
    // it.
    TableKeys keys(manager);
    const ScriptCheck scripts({names.begin(), names.end()},
                              [&keys](std::string_view table, std::string_view key) { return keys.Has(table, key); });
    for (const auto& [place, script] : report.Scripts)
        for (const auto& fault : scripts.Faults(*script)) faults.push_back(place + ": " + fault);

    if (auto row = MissingSavedRow(manager)) faults.push_back(std::move(*row));
    return faults;
}

std::optional<std::string> ConfigSetCheck::MissingSavedRow(std::shared_ptr<const IConfigStorage> storage) const {
    return MissingSavedRow(ConfigManager(std::move(storage), nullptr));
}

// Without a save no row can be missing, so the result is empty, just as when every named row is
// found.
std::optional<std::string> ConfigSetCheck::MissingSavedRow(const ConfigManager& tables) const {
    const auto save = _save.Read();
    return save ? FindMissingSavedRow(*save, tables, _clock) : std::nullopt;
}

} // namespace wardwell
