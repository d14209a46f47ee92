#pragma once

namespace wardwell {

class Container;

/// The handling of errors during installation, and the context dumps.
struct DiagnosticsServiceInstaller {
    static void InstallTo(Container& container);
};

/// The handling of errors while the game is loaded and saved.
struct DiagnosticsServiceExtensionsInstaller {
    static void InstallTo(Container& container);
};

/// The application shell and its services.
struct MainInstaller {
    static void InstallTo(Container& container);
};

/// The hospital that the player sees, the gameplay prompts, and the commands that reach them.
struct WorldInstaller {
    static void InstallTo(Container& container);
};

/// The interface.
struct ClientInstaller {
    static void InstallTo(Container& container);
    /// Gives scripts the camera and the windows, which can only be built once the game root exists.
    static void AddScriptContexts(Container& container);
};

} // namespace wardwell
