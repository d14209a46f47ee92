#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/members.h"

namespace wardwell {

class IConfigManager;
class IUserEntityDecoder;

/// What the load does with a row that a saved game names and the tables lack.
enum class MissingRow {
    /// It fails: the game would be another without it.
    FailsTheLoad,
    /// It passes over the row, which the player loses.
    IsForgotten,
    /// It keeps what the save holds under that key, which nothing reads until the row is back.
    IsKeptUnread,
};

/// A row of the tables that a saved game names.
struct SavedRowName {
    std::string_view Table;
    std::string Key;
    MissingRow IfMissing;
    ConfigKeyTest Exists;

    /// The words of the load's error when the tables lack it.
    std::string Missing() const;
};

/// Every row that a saved game names, in the order in which the load sets up its parts. The load requires those whose
/// absence fails it; tables that are to replace the ones the game was saved with must have them all.
std::vector<SavedRowName> RowsNamedBy(const IUserEntityDecoder& user);

/// The load's part of the list: a MissingSavedRowError for the first row that the tables lack and the load cannot do
/// without.
void RequireSavedRows(const IUserEntityDecoder& user, const IConfigManager& configs);

} // namespace wardwell
