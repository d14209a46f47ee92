#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/json_fwd.h"
#include "config/i_config_storage.h"

namespace wardwell {

/// What is wrong with a set of config files. Each line starts with the file and the row.
struct ConfigReport {
    /// What would make a read fail: a missing or malformed file, a wrong type, a bad number, a repeated room key; and a
    /// row whose key is not its name, which the game would save under the one and look up under the other.
    std::vector<std::string> Errors;
    /// What the game passes over in silence: ids that lead nowhere and unknown kinds.
    std::vector<std::string> Warnings;
    /// Every localization key that the rows name.
    std::set<std::string> TextKeys;
    /// Every command object of the rows, for the command language to look over.
    std::vector<std::pair<std::string, std::shared_ptr<const Json>>> Scripts;
};

enum class UnknownFields { Ignore, Reject };

/// Reads every member of every row of every file at once. The shared manager is neither used nor changed.
ConfigReport AuditConfigs(std::shared_ptr<const IConfigStorage> storage,
                          UnknownFields unknownFields = UnknownFields::Ignore);

} // namespace wardwell
