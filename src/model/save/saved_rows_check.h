#pragma once

#include <optional>
#include <string>

namespace wardwell {

class IConfigManager;
class IUtcClock;

/// The first row that a save names and the tables lack, in words, whether the load could do without it or not: tables
/// that are to replace those the game was saved with lose nothing of it. Nothing when the tables have them all; a save
/// that does not decode names no rows.
std::optional<std::string> FindMissingSavedRow(const std::string& document, const IConfigManager& configs,
                                               const IUtcClock& clock);

} // namespace wardwell
