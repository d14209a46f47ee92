#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wardwell {

/// Texts by key that outlive the process.
class ISettingsStore {
public:
    virtual ~ISettingsStore() = default;

    /// Sees what was set, flushed or not.
    virtual std::optional<std::string> Get(std::string_view key) const = 0;
    virtual void Set(std::string_view key, std::string value) = 0;
    /// Stores everything set since the last flush, all or nothing. After a failure the next flush tries it again.
    virtual void Flush() = 0;
    /// Where the values are kept, in words for the player.
    virtual std::string Location() const = 0;

    bool Has(std::string_view key) const { return Get(key).has_value(); }
};

} // namespace wardwell
