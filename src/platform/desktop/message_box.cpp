#include "platform/desktop/message_box.h"

#include <SDL.h>

namespace wardwell {

void ShowErrorBox(const std::string& message) {
    // The box grows as wide as the longest line.
    constexpr std::size_t LineLength = 80;
    auto wrapped = message;
    for (std::size_t at = 0, lineStart = 0; at < wrapped.size(); ++at) {
        if (wrapped[at] == ' ' && at - lineStart >= LineLength) wrapped[at] = '\n';
        if (wrapped[at] == '\n') lineStart = at + 1;
    }
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Wardwell", wrapped.c_str(), SDL_GL_GetCurrentWindow());
}

} // namespace wardwell
