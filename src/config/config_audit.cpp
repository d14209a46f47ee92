/*
 * Reads a whole set of config files in one pass and gathers the problems in a report instead of
 * stopping at the first. AuditConfigs builds a manager of its own, then sends each listed file
 * through the auditor, as a table or as a single record, and builds the room table last. Attempt
 * turns thrown errors into report lines, and the shared context collects warnings along the way.
 */
#include "config/config_audit.h"

#include "base/json.h"
#include "base/text.h"
#include "config/audit_context.h"
#include "config/config_manager.h"
#include "config/configs.h"

namespace wardwell {
namespace {

/// The key that a row gives itself, as the reader finds it; empty when it gives none.
std::string StatedKey(const Json& row) {
    // A row that is not an object has no key to state; its wrong type is left for Record to
    // report.
    if (!row.is_object()) return {};
    ReadContext plain;
    const Json* stated = FieldReader(row, plain).Take("key");
    std::string key;
    // Objects and arrays are skipped here, so a key of the wrong shape counts as not stated.
    if (stated && stated->is_primitive()) ReadValue(*stated, key, plain);
    return key;
}

/// Walks the files of one manager, going on after each failure.
class ConfigAuditor {
public:
    ConfigAuditor(const ConfigManager& manager, ConfigReport& report, UnknownFields unknownFields)
        : _manager(manager), _context(manager, report) {
        _context.RejectsUnknownFields = unknownFields == UnknownFields::Reject;
    }

    void Table(std::string_view name, ConfigKindFactory make) {
        // The prefix is empty because errors from ReadDocument name the file themselves. This
        // outer attempt covers a file that cannot be read at all, while Record has its own for a
        // single row.
        Attempt("", [&] {
            ForEachMember(_manager.ReadDocument(name), [&](const std::string& key, const Json& row) {
                const auto place = std::string(name) + ": " + key;
                // Each row gets a fresh object, which lives until Record returns. A bad row
                // therefore leaves nothing behind for the next.
                Record(place, row, *make(name));
                // The game finds a row by its name, but saves it under its key.
                if (const auto stated = StatedKey(row); !stated.empty() && stated != key)
                    _context.Report.Errors.push_back(place + ": its key " + Quote(stated) + " is not its name");
            });
        });
    }

    void Single(std::string_view name, ConfigKindFactory make) {
        Attempt("", [&] { Record(std::string(name), _manager.ReadDocument(name), *make(name)); });
    }

    void Rooms() {
        Attempt("room tables: ", [&] { _manager.RoomTable(); });
    }

private:
    void Record(const std::string& place, const Json& json, IConfig& config) {
        // Must be set before the read, since Warn puts the current place in front of its message.
        _context.Place = place;
        Attempt(place + ": ", [&] { ReadRecord(json, config, _context); });
    }

    void Attempt(const std::string& prefix, const std::function<void()>& read) {
        try {
            read();
        } catch (const Error& error) {
            _context.Report.Errors.push_back(prefix + error.Message());
        }
    }

    const ConfigManager& _manager;
    AuditContext _context;
};

} // namespace

ConfigReport AuditConfigs(std::shared_ptr<const IConfigStorage> storage, UnknownFields unknownFields) {
    // The language storage can be null because the audit never localizes.
    const ConfigManager manager(std::move(storage), nullptr);
    ConfigReport report;
    // The auditor keeps references to the manager and the report, so both are declared before it
    // and outlive it.
    ConfigAuditor audit(manager, report, unknownFields);
#define WARDWELL_TABLE(Name) audit.Table(Name##Config::ConfigTypeName, &MakeConfigKind<Name##Config>);
#define WARDWELL_SINGLE(Name) audit.Single(Name##Config::ConfigTypeName, &MakeConfigKind<Name##Config>);
    WARDWELL_CONFIG_TABLES(WARDWELL_TABLE)
    WARDWELL_CONFIG_SINGLES(WARDWELL_SINGLE)
#undef WARDWELL_TABLE
#undef WARDWELL_SINGLE
    audit.Rooms();
    return report;
}

} // namespace wardwell
