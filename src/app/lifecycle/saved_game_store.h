#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace wardwell {

class ISettingsStore;
class ITimeSource;

/// The saved game and its time among the stored settings.
class SavedGameStore {
public:
    static constexpr const char* GameKey = "Game";
    static constexpr const char* SaveAtKey = "SaveAt";
    static constexpr const char* UnreadableKey = "GameUnreadable";

    SavedGameStore(ISettingsStore& settings, const ITimeSource& time) : _settings(settings), _time(time) {}

    std::optional<std::string> Read() const;
    /// Stores the document and the present time in one transaction: apart, the same absence could be paid twice.
    void Write(std::string document);
    /// Copies a document that does not parse to a key of its own, out of the way of the next save, and answers that
    /// key.
    std::string KeepUnreadable(const std::string& document);
    /// Keeps the saved game, which no tables at hand can load, as an unreadable one, and answers its key. Until the
    /// next save there is no saved game.
    std::string SetAside();
    /// The time since the last save in whole seconds, as ticks; 0 when that time is unknown or in the future.
    std::int64_t OfflineTicks() const;
    /// Where the save lies, in words for the player.
    std::string Location() const;

private:
    ISettingsStore& _settings;
    const ITimeSource& _time;
    bool _isSetAside = false;
};

} // namespace wardwell
