#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_map.h"
#include "commands/language/command.h"

namespace wardwell {

/// The commands of the language by name. Each is built at its first use, because commands need the very services that
/// run scripts.
class CommandTable {
public:
    using Maker = std::function<std::unique_ptr<ICommand>()>;

    /// Fails when the name is taken.
    void Add(std::string name, Maker make);
    const ICommand* Find(std::string_view name);
    std::vector<std::string> Names() const;

private:
    struct Entry {
        Maker Make;
        std::unique_ptr<ICommand> Instance;
    };

    OrderedMap<std::string, Entry> _entries;
};

} // namespace wardwell
