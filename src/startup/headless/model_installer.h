#pragma once

namespace wardwell {

class Container;

/// Binds the headless game: the model, the command language and the player actions. The caller binds the game root and
/// what the game needs from outside, such as the configs, analytics, the way points, randomness and real time.
struct ModelInstaller {
    static void InstallTo(Container& container);
};

} // namespace wardwell
