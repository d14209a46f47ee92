#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace wardwell {

class CommandTable;
class ConfigManager;
class IConfigStorage;
class IUtcClock;
class SavedGameStore;

/// Whether a set of tables can run the game, as far as that shows before it runs: every table reads, each row's key is
/// its name, every id leads to a row, every script names known commands, contexts and rows, the rows and numbers that
/// the game takes for granted are there, and the saved game finds the rows that it names.
class ConfigSetCheck {
public:
    ConfigSetCheck(const CommandTable& commands, const SavedGameStore& save, const IUtcClock& clock)
        : _commands(commands), _save(save), _clock(clock) {}

    /// Raised whenever the check finds more, so that a set that passed an earlier one is checked again.
    static constexpr int Revision = 1;
    /// What a set that passed records: the app's version and the check's revision.
    static std::string Stamp();

    /// Every reason why not, each naming its file and row; none for a sound set. The shared config manager is neither
    /// used nor changed.
    std::vector<std::string> Faults(std::shared_ptr<const IConfigStorage> storage) const;
    /// The first row that the saved game names and the tables lack, in words.
    std::optional<std::string> MissingSavedRow(std::shared_ptr<const IConfigStorage> storage) const;

private:
    std::optional<std::string> MissingSavedRow(const ConfigManager& tables) const;

    const CommandTable& _commands;
    const SavedGameStore& _save;
    const IUtcClock& _clock;
};

} // namespace wardwell
