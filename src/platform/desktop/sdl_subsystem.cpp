/*
 * Starts an SDL subsystem for as long as an object lives, with standard error muted during the
 * start. The mute works on the file descriptor itself, so it also catches what libraries write
 * without going through this program's streams.
 */
#include "platform/desktop/sdl_subsystem.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

namespace wardwell {

SdlSubsystem::SdlSubsystem(std::uint32_t flag) : _flag(flag) {
    // Set before the start, when SDL reads it. Interrupt and termination signals then keep their
    // usual effect instead of becoming quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_APP_NAME, "Wardwell");
    const DriverChatterMute mute;
    _running = SDL_InitSubSystem(flag) == 0;
}

SdlSubsystem::~SdlSubsystem() {
    if (_running) SDL_QuitSubSystem(_flag);
}

DriverChatterMute::DriverChatterMute() : _standardError(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    // Without a saved copy there would be no way back, so standard error is then left as it is.
    if (_standardError >= 0) dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

DriverChatterMute::~DriverChatterMute() {
    if (_standardError < 0) return;
    dup2(_standardError, STDERR_FILENO);
    close(_standardError);
}

} // namespace wardwell
