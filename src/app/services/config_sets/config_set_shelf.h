#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "app/services/config_sets/config_storages.h"

namespace wardwell {

class ConfigSetCheck;

/// The downloaded content sets of the data folder, and the one that a start of this launch reads.
///
/// A staged set that passes the check goes on trial. It becomes the set that works only once a start on it has
/// succeeded and saved, and the set that worked before stays at hand until then. A start that fails on a set is tried
/// again on the next one at hand, down to the tables that ship with the game; a set on which a start failed while a
/// later one started is refused. A refused set is renamed, not deleted, and its version and content are remembered, so
/// that it is never tried again. Every change on disk is one rename or write, or the removal of a set that nothing
/// needs, so that a kill at any moment leaves a set that worked.
class ConfigSetShelf {
public:
    /// Called before each change on disk with what it does; a test stops there to see what a kill leaves.
    using StepWatcher = std::function<void(std::string_view step)>;

    explicit ConfigSetShelf(const DataFolder& data) : _folders(data) {}

    /// The downloaded set that the next start is to read, or none for the tables that ship with the game: the newest
    /// at hand that passes the check, can load the saved game and has not failed in this round. The first call of a
    /// launch finishes what a killed launch left half done and puts a staged set on trial, or refuses it.
    std::optional<std::filesystem::path> Choose(const ConfigSetCheck& check);
    /// The chosen set did not start the game; false when it was the tables that ship with the game.
    bool Failed(const std::string& reason);
    /// The chosen set started the game and saved it: those that failed before it in this round are refused.
    void Started();
    /// Starts the choice over, for a start without the saved game, which no set could load.
    void StartRoundAgain();

    void WatchSteps(StepWatcher watcher) { _watcher = std::move(watcher); }

    const ConfigSetFolders& Folders() const { return _folders; }

private:
    /// Whether a set at hand passes the check and can load the saved game; one that fails the check is set aside.
    bool CanStart(const std::filesystem::path& set, const ConfigSetCheck& check);
    void Settle();
    void Install(const ConfigSetCheck& check);
    void Promote();
    void SetAside(const std::filesystem::path& set, std::string_view what, const std::string& reason = {});
    void Discard(const std::filesystem::path& set);
    void Mark(const std::filesystem::path& set, const char* marker, const std::string& text = {});
    bool IsRemembered(const std::filesystem::path& set) const;
    void Remember(const std::filesystem::path& set);
    void Step(std::string_view what, const std::function<void()>& change) const;

    ConfigSetFolders _folders;
    StepWatcher _watcher;
    bool _settled = false;
    std::optional<std::filesystem::path> _chosen;
    /// The sets on which a start of this round failed, with the reason.
    std::map<std::filesystem::path, std::string> _failed;
    /// The sets that this round passes over without blame, as they cannot load the saved game.
    std::map<std::filesystem::path, std::string> _skipped;
};

} // namespace wardwell
