/*
 * Joins two roles in one object: a display that frames are drawn to and presented on, and a source
 * from which polling feeds the input queue and the app.
 */
#pragma once

#include <memory>
#include <optional>

#include "platform/desktop/sdl_subsystem.h"
#include "platform/display.h"

struct SDL_Window;
union SDL_Event;

namespace wardwell {

class Application;
class InputQueue;

/// A window with a current OpenGL ES 3 context, and the source of input and lifecycle events.
class SdlWindow final : public IDisplay {
public:
    enum class Kind { OnScreen, OffScreen };

    SdlWindow(PixelSize size, Kind kind);

    PixelSize Size() const override;
    SafeAreaInsets SafeArea() const override { return {}; }
    float Dpi() const override;
    bool HasGraphics() const override { return true; }
    int RefreshRate() const override;
    bool SetSwapInterval(int refreshes) override;
    void Present() override;
    void SaveScreenshot(const std::filesystem::path& file) override;

    void Poll(InputQueue& input, Application& app);

private:
    bool TryOpen(PixelSize size);
    void ReadInput(const SDL_Event& event, InputQueue& input) const;

    // Members are destroyed in reverse order, so the context goes first, then the window, and the
    // subsystem last. Keep them in this order.
    std::optional<SdlSubsystem> _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

} // namespace wardwell
