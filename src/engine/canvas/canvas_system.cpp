/*
 * Keeps the woken canvases in a drawing order and walks that order to lay out, paint and pick.
 * Stack rebuilds the shared list for one space at a time, bottom first, so painting runs forward
 * through it and picking runs backward. Paint creates the painter on its first call and fills it;
 * Draw, Changes and Extents then read from that painter. Until the first Paint, the lists are
 * empty and nothing is drawn.
 */
#include "engine/canvas/canvas_system.h"

#include <ranges>
#include <tuple>

#include "engine/painting/painter.h"
#include "engine/world/camera.h"
#include "engine/world/world.h"
#include "platform/display.h"

namespace wardwell {

CanvasSystem::CanvasSystem(IDisplay& display, World& world) : _display(display), _world(world) {}
CanvasSystem::~CanvasSystem() = default;

Area CanvasSystem::Screen() const {
    const PixelSize size = _display.Size();
    return {{0, 0}, {size.Width, size.Height}};
}

Area CanvasSystem::SafeArea() const {
    const SafeAreaInsets unsafe = _display.SafeArea();
    // Y runs up, so the bottom inset raises the minimum while the top inset lowers the maximum.
    return {{unsafe.Left, unsafe.Bottom}, Screen().Max - Vec2(unsafe.Right, unsafe.Top)};
}

void CanvasSystem::Update() {
    for (const Entry& entry : Stack(Canvas::Space::Screen)) entry.Root->LayOut();
}

Area CanvasSystem::Paint() {
    if (!_painter) _painter = std::make_unique<Painter>();
    _painter->Begin(Screen().Size());
    for (const auto space : {Canvas::Space::World, Canvas::Space::Screen})
        for (const Entry& entry : Stack(space)) entry.Root->Paint(*_painter);
    return _painter->Covered();
}

std::span<const Area> CanvasSystem::Changes() {
    if (!_painter) return {};
    return _painter->Changes();
}

std::span<const Area> CanvasSystem::Extents() const {
    if (!_painter) return {};
    return _painter->Extents();
}

void CanvasSystem::Draw() {
    BindScreen(Screen().Size());
    if (_painter) _lastBatchCount = _painter->End();
}

void CanvasSystem::Draw(std::span<const PixelRect> parts) {
    if (_painter) _lastBatchCount = _painter->End(parts);
}

SceneObject* CanvasSystem::Pick(Canvas::Space space, Vec2 screenPoint) {
    for (const Entry& entry : Stack(space) | std::views::reverse)
        if (SceneObject* hit = entry.Root->Pick(screenPoint)) return hit;
    return nullptr;
}

Mat4 CanvasSystem::WorldView() const {
    const Camera* camera = _world.MainCamera();
    return camera ? camera->ViewProjection() : Mat4(0);
}

const std::vector<CanvasSystem::Entry>& CanvasSystem::Stack(Canvas::Space space) {
    // No sign in the world is larger; one whose origin is further off the screen is not worth laying out.
    const Area largestSign = Area::Around({0, 0}, Vec2(1200));
    const Mat4 view = space == Canvas::Space::World ? WorldView() : Mat4(0);
    _stack.clear();
    for (Canvas* canvas : _canvases) {
        if (canvas->Mode != space || !canvas->Running()) continue;
        float depth = 0;
        // The square reaches 600 units from the canvas's origin to each side. Screen canvases skip
        // this test and keep a depth of 0.
        if (space == Canvas::Space::World &&
            (canvas->WorldToScreen(view, &depth) * largestSign).Overlap(Screen()).Empty())
            continue;
        // A canvas nested in another is left out, because its outermost canvas stands for it.
        if (Canvas::Holding(canvas->Object()) == canvas) _stack.push_back({canvas, depth, _stack.size()});
    }
    // Order decides first, then the greater depth goes beneath. Age settles ties by waking order,
    // which the sort alone would not keep.
    std::ranges::sort(_stack, {},
                      [](const Entry& entry) { return std::tuple(entry.Root->Order, -entry.Depth, entry.Age); });
    return _stack;
}

} // namespace wardwell
