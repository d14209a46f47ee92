#pragma once

#include <map>
#include <string>

#include "platform/settings_store.h"

namespace wardwell {

/// The settings as the game sees them. While held, what is set waits here, seen but not stored, so that a start which
/// may yet fail leaves the store as it found it.
class HeldSettingsStore final : public ISettingsStore {
public:
    explicit HeldSettingsStore(ISettingsStore& store) : _store(store) {}

    std::optional<std::string> Get(std::string_view key) const override;
    void Set(std::string_view key, std::string value) override;
    /// Does nothing while held.
    void Flush() override;
    std::string Location() const override { return _store.Location(); }

    void Hold() { _holding = true; }
    /// Passes on and stores what waited, and from then on everything.
    void Release();

private:
    ISettingsStore& _store;
    bool _holding = false;
    std::map<std::string, std::string, std::less<>> _held;
};

} // namespace wardwell
