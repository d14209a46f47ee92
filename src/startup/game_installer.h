#pragma once

#include <functional>

namespace wardwell {

class Container;

/// Binds the game root, which is loaded or born at its first request.
struct GameInstaller {
    /// `onCreated` runs when the root can be requested but no script has run yet.
    static void InstallTo(Container& container, std::function<void()> onCreated);
};

} // namespace wardwell
