#pragma once

#include <filesystem>

namespace wardwell {

struct PixelSize {
    int Width = 0;
    int Height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// The margins, in pixels, that notches and system bars take from each edge.
struct SafeAreaInsets {
    int Left = 0;
    int Right = 0;
    int Top = 0;
    int Bottom = 0;
};

/// The surface that the game is shown on.
class IDisplay {
public:
    virtual ~IDisplay() = default;

    /// May change between any two frames.
    virtual PixelSize Size() const = 0;
    virtual SafeAreaInsets SafeArea() const = 0;
    /// Pixels per inch, or 0 when unknown.
    virtual float Dpi() const = 0;

    /// Whether an OpenGL ES 3 context is current. Its framebuffer 0 has depth, stencil and, if offered, multisampling.
    virtual bool HasGraphics() const = 0;
    /// The refreshes a second of the screen that shows it, or 0 when unknown.
    virtual int RefreshRate() const = 0;
    /// Makes `Present` wait for that many refreshes, or for none. False when the driver cannot.
    virtual bool SetSwapInterval(int refreshes) = 0;
    virtual void Present() = 0;
    /// Writes what was drawn since the last `Present` as a PNG.
    virtual void SaveScreenshot(const std::filesystem::path& file) = 0;
};

} // namespace wardwell
