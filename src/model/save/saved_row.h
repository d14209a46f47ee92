#pragma once

#include <string_view>

#include "base/format.h"
#include "config/i_config_manager.h"

namespace wardwell {

/// The config row that a save names; a KeyNotFoundError saying which, when the content no longer has it.
template <class Row>
const Row& SavedRow(const ConfigTable<Row>& table, std::string_view key) {
    if (const auto* row = table.Find(key)) return *row;
    throw KeyNotFoundError(
        Format("The saved game names the {0} '{1}', which does not exist", Row::ConfigTypeName, key));
}

} // namespace wardwell
