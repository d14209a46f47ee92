#pragma once

#include <string>
#include <vector>

namespace wardwell {

class IConfigManager;

/// What the game takes for granted of tables that read: the tables that may not be empty, the rows that the constants
/// must name, and the numbers that divide or bound. Each fault in words that name the file.
std::vector<std::string> FindMissingContent(const IConfigManager& configs);

} // namespace wardwell
