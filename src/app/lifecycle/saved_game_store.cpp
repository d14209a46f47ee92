/*
 * Keeps the saved game, its time and copies of unreadable games under separate keys of the
 * settings. Setting a game aside hides it behind a flag without deleting it, and the next Write
 * lowers the flag and replaces it.
 */
#include "app/lifecycle/saved_game_store.h"

#include "base/format.h"
#include "base/log.h"
#include "base/numeric.h"
#include "base/text.h"
#include "platform/settings_store.h"
#include "platform/time_source.h"

namespace wardwell {

std::optional<std::string> SavedGameStore::Read() const {
    if (_isSetAside) return std::nullopt;
    return _settings.Get(GameKey);
}

void SavedGameStore::Write(std::string document) {
    _isSetAside = false;
    auto saveAt = std::to_string(_time.UnixSeconds());
    _settings.Set(GameKey, std::move(document));
    _settings.Set(SaveAtKey, std::move(saveAt));
    _settings.Flush();
}

std::string SavedGameStore::KeepUnreadable(const std::string& document) {
    std::string key = UnreadableKey;
    // Stops at a key that is free or already holds this same document. With two others kept, a
    // third goes to GameUnreadable3, while a repeated one takes up no new key.
    for (int number = 2; _settings.Get(key).value_or(document) != document; ++number)
        key = Format("{0}{1}", UnreadableKey, number);
    _settings.Set(key, document);
    _settings.Flush();
    return key;
}

std::string SavedGameStore::SetAside() {
    const auto document = Read();
    // Raised only after the reading, since Read answers nothing once it is up.
    _isSetAside = true;
    return document ? KeepUnreadable(*document) : std::string();
}

std::int64_t SavedGameStore::OfflineTicks() const {
    constexpr std::int64_t TicksPerSecond = 1000;
    const auto stored = _settings.Get(SaveAtKey);
    if (!stored || _isSetAside) return 0;
    try {
        const auto saveAt = ParseInt64(*stored);
        const auto now = _time.UnixSeconds();
        // Saved at 1000 and asked at 1090, this gives 90 seconds, or 90000 ticks. A clock set back
        // gives 0.
        return saveAt > 0 && now > saveAt ? CheckedMultiply(now - saveAt, TicksPerSecond) : 0;
    } catch (const Error& error) {
        Log::Error(Format("Ignoring the stored {0} {1}: {2}", SaveAtKey, Quote(*stored), error.Message()));
        return 0;
    }
}

std::string SavedGameStore::Location() const {
    return _settings.Location();
}

} // namespace wardwell
