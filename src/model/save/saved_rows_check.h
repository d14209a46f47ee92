#pragma once

#include <optional>
#include <string>

namespace wardwell {

class IConfigManager;
class IUtcClock;

/// The first row that a save names and the tables lack, in words; nothing when the tables have them all. A save that
/// does not decode names no rows.
std::optional<std::string> FindMissingSavedRow(const std::string& document, const IConfigManager& configs,
                                               const IUtcClock& clock);

} // namespace wardwell
