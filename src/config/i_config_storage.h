#pragma once

#include <optional>
#include <string>

namespace wardwell {

/// A folder of config files or of language files.
class IConfigStorage {
public:
    virtual ~IConfigStorage() = default;

    /// The whole text of a file, named without folder or extension; nothing when there is no such file.
    virtual std::optional<std::string> ReadTextFile(const std::string& name) const = 0;
};

} // namespace wardwell
