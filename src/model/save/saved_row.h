#pragma once

#include <string>
#include <string_view>

#include "base/error.h"
#include "base/format.h"
#include "config/i_config_manager.h"

namespace wardwell {

/// A save names a row that the tables lack.
using MissingSavedRowError = ErrorKind<"MissingSavedRowError", KeyNotFoundError>;

/// In words, that a save names a row of a table that lacks it.
inline std::string SavedRowMissing(std::string_view table, std::string_view key) {
    return Format("The saved game names the {0} '{1}', which does not exist", table, key);
}

/// The config row that a save names; a MissingSavedRowError saying which, when the content no longer has it.
template <class Row>
const Row& SavedRow(const ConfigTable<Row>& table, std::string_view key) {
    if (const auto* row = table.Find(key)) return *row;
    throw MissingSavedRowError(SavedRowMissing(Row::ConfigTypeName, key));
}

} // namespace wardwell
