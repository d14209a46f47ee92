#include "app/services/config_sets/config_set_shelf.h"

#include <algorithm>
#include <vector>

#include "app/services/config_sets/config_set_check.h"
#include "base/error.h"
#include "base/format.h"
#include "base/json.h"
#include "base/log.h"
#include "platform/files.h"

namespace wardwell {
namespace {

namespace fs = std::filesystem;

/// Files of our own beside the tables of a set. A downloaded archive may hold files of any name, so a staged set loses
/// these before it is checked.
constexpr const char* PassedMarker = "passed";
constexpr const char* TriedMarker = "tried";
constexpr const char* WorkedMarker = "worked";

/// How many refused sets are remembered; the oldest is forgotten first.
constexpr std::size_t RememberedSets = 16;

std::shared_ptr<const IConfigStorage> Tables(const fs::path& set) {
    return std::make_shared<ConfigPersistenceFileProvider>(set);
}

bool Has(const fs::path& set, const char* marker) {
    return fs::is_regular_file(set / marker);
}

std::string TextOf(const fs::path& file) {
    return fs::is_regular_file(file) ? ReadFile(file) : std::string();
}

/// The identities of the sets refused lately; none when the list is absent or damaged, which costs at most a retry.
Json ReadRemembered(const fs::path& list) {
    try {
        if (auto remembered = ParseJson(TextOf(list)); remembered.is_array()) return remembered;
    } catch (const Error&) {
    }
    return Json::array();
}

/// What tells one set from another: its content version and a digest of every file of its tables; none for a set
/// that cannot be read.
std::optional<Json> Identity(const fs::path& set) try {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(set / "common"))
        if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), set));
    std::ranges::sort(files);
    // 64-bit FNV-1a: it tells a damaged or different set from the one checked, and whoever could make a set that
    // collides on purpose could write the folder anyway.
    std::uint64_t digest = 14695981039346656037ull;
    const auto mix = [&digest](std::string_view bytes) {
        for (const unsigned char byte : bytes) digest = (digest ^ byte) * 1099511628211ull;
        digest = (digest ^ 0xff) * 1099511628211ull;
    };
    for (const auto& file : files) {
        mix(file.generic_string());
        mix(ReadFile(set / file));
    }
    Json version;
    try {
        version = ParseJson(ReadFile(set / "common" / "credential.json")).value("contentVersion", Json());
    } catch (const Error&) {
        // A set without a readable version is told apart by its content alone.
    }
    return Json{{"contentVersion", version}, {"digest", std::to_string(digest)}};
} catch (const std::exception&) {
    return std::nullopt;
}

/// What a set that passed the check records: which check passed it, and what its tables held then.
std::string PassedRecord(const fs::path& set) {
    const auto identity = Identity(set);
    if (!identity) throw IoError("Its tables cannot be read");
    return ConfigSetCheck::Stamp() + " " + identity->at("digest").get<std::string>();
}

} // namespace

std::optional<fs::path> ConfigSetShelf::Choose(const ConfigSetCheck& check) {
    if (!std::exchange(_settled, true)) {
        try {
            Settle();
            Install(check);
        } catch (const std::exception& error) {
            // The sets stay as they are, which is a state that a kill could have left too.
            Log::Error(Format("The downloaded content could not be sorted: {0}", error.what()));
        }
    }
    _chosen.reset();
    for (const auto& set : {_folders.Trial, _folders.Storage}) {
        if (!ConfigSetFolders::IsComplete(set) || _failed.contains(set) || _skipped.contains(set)) continue;
        try {
            if (!CanStart(set, check)) continue;
        } catch (const std::exception& error) {
            SetAside(set, "cannot be read", error.what());
            continue;
        }
        if (set == _folders.Trial) Mark(set, TriedMarker);
        _chosen = set;
        return _chosen;
    }
    return std::nullopt;
}

bool ConfigSetShelf::CanStart(const fs::path& set, const ConfigSetCheck& check) {
    if (TextOf(set / PassedMarker) != PassedRecord(set)) {
        // Checked by an earlier build, or never, or damaged since: what it lets through may stop every start.
        if (const auto faults = check.Faults(Tables(set)); !faults.empty()) {
            SetAside(set, "is broken", faults.front());
            return false;
        }
        Mark(set, PassedMarker, PassedRecord(set));
    } else if (auto missing = check.MissingSavedRow(Tables(set))) {
        Log::Warning("The downloaded content cannot load the saved game and is passed over: " + *missing);
        _skipped.emplace(set, std::move(*missing));
        return false;
    }
    return true;
}

bool ConfigSetShelf::Failed(const std::string& reason) {
    if (!_chosen) return false;
    _failed.emplace(*std::exchange(_chosen, std::nullopt), reason);
    return true;
}

void ConfigSetShelf::Started() {
    for (const auto& [set, reason] : std::exchange(_failed, {})) SetAside(set, "could not start the game", reason);
    if (_chosen == _folders.Trial) Mark(_folders.Trial, WorkedMarker);
}

void ConfigSetShelf::StartRoundAgain() {
    _failed.clear();
    _skipped.clear();
    _chosen.reset();
}

void ConfigSetShelf::Settle() {
    if (fs::exists(_folders.Retired)) Step("remove the retired set", [&] { fs::remove_all(_folders.Retired); });
    if (!ConfigSetFolders::IsComplete(_folders.Trial)) return;
    if (Has(_folders.Trial, WorkedMarker)) {
        Promote();
    } else if (Has(_folders.Trial, TriedMarker)) {
        // The start on it never ended, neither well nor with an error: it may end the same way every time.
        SetAside(_folders.Trial, "did not finish its first start");
    }
}

void ConfigSetShelf::Install(const ConfigSetCheck& check) {
    const auto& staged = _folders.Staged;
    if (!ConfigSetFolders::IsComplete(staged)) return;
    for (const auto* marker : {PassedMarker, TriedMarker, WorkedMarker})
        if (Has(staged, marker)) Step("clear a marker of the staged set", [&] { fs::remove(staged / marker); });
    if (IsRemembered(staged)) {
        Log::Error("The downloaded content was refused before and was removed");
        Discard(staged);
        return;
    }
    // Once in use, a set that cannot run would stop every start, and with it the download of a better one.
    if (const auto faults = check.Faults(Tables(staged)); !faults.empty()) {
        SetAside(staged, "is broken", faults.front());
        return;
    }
    Mark(staged, PassedMarker, PassedRecord(staged));
    if (fs::exists(_folders.Trial)) Discard(_folders.Trial);
    Step("put the staged set on trial", [&] { fs::rename(staged, _folders.Trial); });
}

void ConfigSetShelf::Promote() {
    if (fs::exists(_folders.Storage))
        Step("retire the set that worked before", [&] { fs::rename(_folders.Storage, _folders.Retired); });
    Step("make the set on trial the one that works", [&] { fs::rename(_folders.Trial, _folders.Storage); });
    Step("remove the retired set", [&] { fs::remove_all(_folders.Retired); });
}

void ConfigSetShelf::SetAside(const fs::path& set, std::string_view what, const std::string& reason) {
    Log::Error(Format("The downloaded content {0} and was set aside{1}", what, reason.empty() ? "" : ": " + reason));
    Remember(set);
    if (fs::exists(_folders.Refused)) Discard(_folders.Refused);
    Step("set the refused set aside", [&] { fs::rename(set, _folders.Refused); });
}

void ConfigSetShelf::Discard(const fs::path& set) {
    if (fs::exists(_folders.Retired)) Step("remove the retired set", [&] { fs::remove_all(_folders.Retired); });
    Step("retire a set", [&] { fs::rename(set, _folders.Retired); });
    Step("remove the retired set", [&] { fs::remove_all(_folders.Retired); });
}

void ConfigSetShelf::Mark(const fs::path& set, const char* marker, const std::string& text) {
    Step(Format("mark a set {0}", marker), [&] { WriteFile(set / marker, text); });
}

bool ConfigSetShelf::IsRemembered(const fs::path& set) const {
    const auto remembered = ReadRemembered(_folders.RefusedList);
    const auto identity = Identity(set);
    return identity && std::ranges::find(remembered, *identity) != remembered.end();
}

void ConfigSetShelf::Remember(const fs::path& set) {
    const auto identity = Identity(set);
    if (!identity) return;
    auto remembered = ReadRemembered(_folders.RefusedList);
    remembered.push_back(*identity);
    if (remembered.size() > RememberedSets)
        remembered.erase(remembered.begin(), remembered.end() - static_cast<std::ptrdiff_t>(RememberedSets));
    Step("remember the refused set", [&] { WriteFile(_folders.RefusedList, WriteJson(remembered)); });
}

void ConfigSetShelf::Step(std::string_view what, const std::function<void()>& change) const {
    if (_watcher) _watcher(what);
    try {
        change();
    } catch (const std::exception& error) {
        // What is on disk is still a state that a kill could have left, and the next start tries again.
        Log::Error(Format("Could not {0}: {1}", what, error.what()));
    }
}

} // namespace wardwell
