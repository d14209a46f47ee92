/*
 * Owns the window and its OpenGL ES 3 context, and turns SDL's events into the app's own. The
 * constructor works in a strict order: hints, video start, driver check, fitting the size, then
 * window and context, and it throws when there is nothing to draw on. Poll empties SDL's queue and
 * shows each event to two readers. ReadInput posts touches, wheel turns and back keys, and
 * ReadLifecycle passes on quitting, focus and pausing.
 */
#include "platform/desktop/sdl_window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "base/format.h"
#include "platform/application.h"
#include "platform/input_queue.h"

namespace wardwell {

namespace {

// Real fingers are numbered from 1, so the mouse cannot be mistaken for one of them.
constexpr int MouseFinger = 0;

/// SDL falls back on drivers that show nothing, which only someone who named one can want.
bool IsInvisibleFallback() {
    // The driver's name is null while video is not running, so the caller checks IsRunning first.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && !SDL_getenv("SDL_VIDEODRIVER");
}

// Shrinks a size to the usable part of the first screen, keeps its proportions and does not
// enlarge it. On a usable area of 1920 by 1008, 960 rows remain under the title bar, so 1080 by
// 1920 is halved to 540 by 960. When the bounds are unknown or hardly taller than the bar, the
// size stays as it is.
PixelSize FitToScreen(PixelSize size) {
    constexpr int TitleBar = 48;
    SDL_Rect screen;
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0 || screen.h <= 2 * TitleBar) return size;
    const double scale = std::min({1.0, 1.0 * screen.w / size.Width, 1.0 * (screen.h - TitleBar) / size.Height});
    return {static_cast<int>(size.Width * scale), static_cast<int>(size.Height * scale)};
}

void ReadLifecycle(const SDL_Event& event, Application& app) {
    if (event.type == SDL_QUIT || event.type == SDL_APP_TERMINATING) app.Quit();
    if (event.type == SDL_APP_WILLENTERBACKGROUND) app.SetPaused(true);
    if (event.type == SDL_APP_DIDENTERFOREGROUND) app.SetPaused(false);
    // The event is a union, and its window part means something only for this type.
    if (event.type != SDL_WINDOWEVENT) return;
    switch (event.window.event) {
        // Focus and pause are separate: a window that loses focus but stays visible is not paused.
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return app.SetFocused(true);
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return app.SetFocused(false);
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            return app.SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            return app.SetPaused(false);
    }
}

} // namespace

SdlWindow::SdlWindow(PixelSize size, Kind kind)
    : _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
    // The override priority is needed because an SDL_VIDEODRIVER in the environment beats a hint
    // of normal priority.
    if (kind == Kind::OffScreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Otherwise SDL would repeat touches as mouse events, and one finger would be posted twice
    // under two ids.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Lets the click that brings the window to the front count as a click in the game too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    _video.emplace(SDL_INIT_VIDEO);
    // The driver has been chosen by now. Left in place, the hint would also steer a later start of
    // the video subsystem.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!_video->IsRunning() || (kind == Kind::OnScreen && IsInvisibleFallback()))
        throw Error("There is no display to open a window on. Use --headless to run without one.");

    // Off screen there is no desktop to fit into, so the picture keeps exactly the size asked for.
    if (std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen") size = FitToScreen(size);
    if (!TryOpen(size))
        throw Error(Format("OpenGL ES 3 is not available ({0}). Use --headless to run without it.", SDL_GetError()));
    // The minimum does not exceed the opening size: a window 100 wide gets 100, not 180.
    SDL_SetWindowMinimumSize(_window.get(), std::min(size.Width, 180), std::min(size.Height, 320));
    SDL_DisableScreenSaver();
    // SDL may begin with text input switched on, and ReadInput handles keys but no text.
    SDL_StopTextInput();
}

bool SdlWindow::TryOpen(PixelSize size) {
    const DriverChatterMute mute;
    // The attributes come before the window, because its pixel format is chosen from them when it
    // is created.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    _window.reset(SDL_CreateWindow("Wardwell", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.Width, size.Height,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    // Without a window the context stays null, so the one test below covers both failures.
    if (_window) _context.reset(SDL_GL_CreateContext(_window.get()));
    return _context != nullptr;
}

PixelSize SdlWindow::Size() const {
    // Counted in pixels, which on a high-density screen are more than the window's points. At
    // least 1 each way, so that callers may divide by it.
    PixelSize size;
    SDL_GL_GetDrawableSize(_window.get(), &size.Width, &size.Height);
    return {std::max(size.Width, 1), std::max(size.Height, 1)};
}

// The horizontal density of the screen that the window is on now, or 0 when SDL does not know it.
float SdlWindow::Dpi() const {
    float dpi = 0;
    return SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window.get()), nullptr, &dpi, nullptr) == 0 ? dpi : 0;
}

int SdlWindow::RefreshRate() const {
    SDL_DisplayMode mode;
    const int screen = SDL_GetWindowDisplayIndex(_window.get());
    // 0 stands for an unknown rate, whether the screen, its mode or the rate itself is missing.
    return screen >= 0 && SDL_GetCurrentDisplayMode(screen, &mode) == 0 ? std::max(mode.refresh_rate, 0) : 0;
}

bool SdlWindow::SetSwapInterval(int refreshes) {
    // False means that the driver refused the interval and the former one still holds.
    return SDL_GL_SetSwapInterval(refreshes) == 0;
}

void SdlWindow::Present() {
    SDL_GL_SwapWindow(_window.get());
}

void SdlWindow::SaveScreenshot(const std::filesystem::path& file) {
    const auto [width, height] = Size();
    const int pitch = width * 4;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(pitch) * height);
    // Reads the window's own framebuffer and leaves it bound. Take the picture after drawing and
    // before Present, since a swap leaves the contents of the back buffer undefined.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());

    // The rows come bottom first, and their alpha is whatever blending left behind.
    const auto row = [&](int y) { return pixels.begin() + y * pitch; };
    // Swaps the outer rows inward. With 5 rows, 0 changes with 4 and 1 with 3, and the middle one
    // stays.
    for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
    for (std::size_t alpha = 3; alpha < pixels.size(); alpha += 4) pixels[alpha] = 255;

    // The surface only borrows the pixels. The vector is declared earlier, so it outlives the
    // surface.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, pitch, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!picture || IMG_SavePNG(picture.get(), file.c_str()) != 0)
        throw IoError(Format("Cannot write the screenshot '{0}': {1}", file.string(), SDL_GetError()));
}

void SdlWindow::Poll(InputQueue& input, Application& app) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        ReadInput(event, input);
        ReadLifecycle(event, app);
    }
}

void SdlWindow::ReadInput(const SDL_Event& event, InputQueue& input) const {
    // The mouse is reported in the window's points, and fingers in fractions of the window; both from the top.
    const auto pixels = Size();
    int width = 1, height = 1;
    SDL_GetWindowSize(_window.get(), &width, &height);
    const auto touch = [&](TouchPhase phase, int finger, float x, float y) {
        // SDL counts y from the top and the posted touch from the bottom. In a window of 400 by
        // 800 points with 800 by 1600 pixels, a mouse at 100, 200 is at a quarter each way and
        // becomes 200, 1200.
        return RawTouch{phase, finger, x * pixels.Width, (1 - y) * pixels.Height};
    };
    const auto mouse = [&](TouchPhase phase, float x, float y) {
        return touch(phase, MouseFinger, x / width, y / height);
    };
    const auto finger = [&](TouchPhase phase) {
        // Touchpads report fingers as well, but their places are on the pad and not in the window.
        // Only touch screens pass.
        if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
        // Keeping the low 16 bits of SDL's 64-bit id makes it fit an int, in the range 1 to 65536.
        const int id = MouseFinger + 1 + static_cast<int>(event.tfinger.fingerId & 0xFFFF);
        input.Post(touch(phase, id, event.tfinger.x, event.tfinger.y));
    };

    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                input.Post(
                    mouse(event.button.state ? TouchPhase::Down : TouchPhase::Up, event.button.x, event.button.y));
            return;
        case SDL_MOUSEMOTION:
            // Movement counts only while the left button is down, so mere hovering posts nothing.
            if (event.motion.state & SDL_BUTTON_LMASK)
                input.Post(mouse(TouchPhase::Move, event.motion.x, event.motion.y));
            return;
        case SDL_MOUSEWHEEL: {
            // Used only to convert the pointer's position. The phase is dropped, and the wheel
            // event takes just X and Y.
            const auto at = mouse(TouchPhase::Move, event.wheel.mouseX, event.wheel.mouseY);
            return input.Post(RawWheel{event.wheel.preciseY, at.X, at.Y});
        }
        case SDL_FINGERDOWN:
            return finger(TouchPhase::Down);
        case SDL_FINGERMOTION:
            return finger(TouchPhase::Move);
        case SDL_FINGERUP:
            return finger(TouchPhase::Up);
        case SDL_KEYDOWN:
            // A key held down repeats its event, and only the first press counts as going back.
            if (!event.key.repeat && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK))
                input.Post(RawBackKey{});
            return;
    }
}

} // namespace wardwell
