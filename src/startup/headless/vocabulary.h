#pragma once

#include <string>
#include <utility>

#include "base/container.h"
#include "commands/language/command_table.h"

namespace wardwell {

/// Enters commands into the language's table, to be built by the container.
class Vocabulary {
public:
    explicit Vocabulary(Container& container) : _container(container) {}

    /// `leading` fills the command's first constructor parameters.
    template <class T, class... Leading>
    Vocabulary& Add(std::string name, Leading... leading) {
        _container.Resolve<CommandTable>().Add(
            std::move(name), [&container = _container, leading...] { return container.Instantiate<T>(leading...); });
        return *this;
    }

private:
    Container& _container;
};

} // namespace wardwell
