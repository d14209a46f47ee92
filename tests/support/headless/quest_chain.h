#pragma once

#include <set>
#include <string>
#include <string_view>

namespace wardwell {

class IConfigManager;

/// The quests that the shipped chain gives before the one that asks for the move to a location: those of the places
/// before it, which a player who stands there has left behind. None for the first location.
std::set<std::string> QuestsBeforeTheMoveTo(const IConfigManager& tables, std::string_view locationId);

} // namespace wardwell
