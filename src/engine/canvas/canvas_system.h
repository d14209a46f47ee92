#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/graphics/render_target.h"

namespace wardwell {

class IDisplay;
class World;

/// Lays out, draws and hit-tests all canvases in their order.
class CanvasSystem {
public:
    CanvasSystem(IDisplay& display, World& world);
    ~CanvasSystem();

    /// Both in pixels.
    Area Screen() const;
    Area SafeArea() const;

    /// Keeps the screen's canvases laid out, whether or not they are drawn.
    void Update();
    /// Gathers the picture: the world's canvases, then the screen's. Returns a part of the screen that it will hide.
    Area Paint();
    /// Where the picture may differ from the last one drawn, in pixels, once the previews that it shows are drawn.
    std::span<const Area> Changes();
    /// Where the picture lies, part by part, in pixels.
    std::span<const Area> Extents() const;
    /// Draws what was painted onto the screen.
    void Draw();
    /// Draws it onto the bound surface, only within the parts.
    void Draw(std::span<const PixelRect> parts);
    /// The topmost object of that space that catches a pointer at the point; null when there is none.
    SceneObject* Pick(Canvas::Space space, Vec2 screenPoint);
    std::size_t LastBatchCount() const { return _lastBatchCount; }

private:
    friend class Canvas;

    struct Entry {
        Canvas* Root;
        float Depth;
        std::size_t Age;
    };

    /// The main camera's view and projection; without one, a matrix that shows nothing.
    Mat4 WorldView() const;
    /// The outermost canvases of a space that may be in view, bottom first. The next call overwrites the list.
    const std::vector<Entry>& Stack(Canvas::Space space);

    IDisplay& _display;
    World& _world;
    /// In the order they woke.
    std::vector<Canvas*> _canvases;
    std::vector<Entry> _stack;
    std::unique_ptr<Painter> _painter;
    std::size_t _lastBatchCount = 0;
};

} // namespace wardwell
