/*
 * Lays waiting values over the real store: reads look among them first, and writes go there while
 * the store is held. Release passes them on and flushes once.
 */
#include "app/lifecycle/held_settings_store.h"

namespace wardwell {

std::optional<std::string> HeldSettingsStore::Get(std::string_view key) const {
    if (const auto held = _held.find(key); held != _held.end()) return held->second;
    return _store.Get(key);
}

void HeldSettingsStore::Set(std::string_view key, std::string value) {
    if (_holding) {
        // A later value replaces the waiting one, so only the last reaches the store.
        _held.insert_or_assign(std::string(key), std::move(value));
    } else {
        _store.Set(key, std::move(value));
    }
}

void HeldSettingsStore::Flush() {
    if (!_holding) _store.Flush();
}

void HeldSettingsStore::Release() {
    if (!_holding) return;
    _holding = false;
    for (auto& [key, value] : _held) _store.Set(key, std::move(value));
    _held.clear();
    _store.Flush();
}

} // namespace wardwell
