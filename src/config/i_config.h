#pragma once

#include <string_view>

#include "base/fixed_string.h"

namespace wardwell {

class FieldReader;
class IConfigManager;

/// The base of every config object: a read-only record that the config manager owns.
struct IConfig {
    /// The manager through which all ids and texts resolve. Start-up sets it.
    static inline const IConfigManager* ConfigManagerInstance = nullptr;

    virtual ~IConfig() = default;

    /// Names the table file of a row class, and selects a sub-kind inside a polymorphic member.
    virtual std::string_view ConfigName() const = 0;
    virtual void Read(FieldReader&) {}

    /// This object as a `T`; null when it is of another kind.
    template <class T>
    const T* As() const {
        return dynamic_cast<const T*>(this);
    }

protected:
    IConfig() = default;
    IConfig(const IConfig&) = default;
    IConfig& operator=(const IConfig&) = default;
};

/// Gives a config class its config-type name.
template <FixedString TypeName, class Base = IConfig>
struct Config : Base {
    static constexpr std::string_view ConfigTypeName = TypeName.View();

    std::string_view ConfigName() const override { return ConfigTypeName; }
};

/// The shared manager; a NullReferenceError before start-up has set one.
const IConfigManager& SharedConfigManager();

} // namespace wardwell
