#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/world/draw_history.h"
#include "engine/world/draw_list.h"
#include "engine/world/screen_tiles.h"

namespace wardwell {

class Camera;
class Scene;
class World;

/// What the last picture of the world cost.
struct WorldDrawCounts {
    std::size_t DrawCalls = 0;
    std::size_t Triangles = 0;
    /// The share of the screen that was drawn anew; the rest was kept from the frame before.
    float Redrawn = 0;
    /// The share where the interface over the world was drawn anew.
    float Overlaid = 0;
};

/// The interface over the world, which is kept with the world's picture.
struct Overlay {
    /// Where it may differ from what it drew in the last frame, in pixels.
    std::span<const Area> Changes;
    /// Where it draws anything at all, in pixels.
    std::span<const Area> Extents;
    /// Draws it onto the bound surface, but only within the parts.
    std::function<void(std::span<const PixelRect> parts)> Draw;
};

/// Draws the previews into their textures, and then the screen cameras with the overlay over them.
///
/// Without a graphics processor, filling the smoothed samples is what a frame costs, and little of the picture changes
/// from one frame to the next. So the screen's picture is kept, and only the tiles where a call differs from the
/// frame before, in what it draws, where or in which order, are drawn again: all of them when the camera moves. The
/// overlay keeps a picture of its own in the same way, so that what moves beneath it costs it nothing.
///
/// What is drawn again is mostly figures that walk over rooms that stay as they were. So the first camera's calls
/// that were drawn alike in the frame before are kept in a picture of their own, with its depths, which is
/// drawn again only where they changed. A tile of the screen then starts from that picture, and only the rest of the
/// calls are drawn over it. The whole screen is drawn the same way, so the picture is the same however it is kept.
class WorldRenderer {
public:
    WorldRenderer(World& world, Scene& scene);
    ~WorldRenderer();

    /// Begins a frame.
    void DrawPreviews();
    /// Leaves out what lies wholly within the `covered` pixels, and draws the overlay over the world. The screen stays
    /// bound, with depth test and face culling off.
    void DrawScreen(const Area& covered, const Overlay& overlay = {});
    /// Draws the whole screen anew in the next frame.
    void RedrawAll();
    /// Draws what this frame's screen views gathered once more, whole and in one pass each, and the overlay whole over
    /// it, into a surface of its own that keeps nothing, and leaves that bound to be read: the picture that the kept
    /// one must equal. Call it after `DrawScreen`, with the same overlay.
    void DrawPlainly(const Overlay& overlay = {});
    const WorldDrawCounts& Counts() const { return _counts; }

private:
    struct Program;

    void DrawPreview(Camera& camera);
    /// Asks the drawables that the camera sees.
    void Gather(const Camera& camera, DrawList& list, const Area& covered);
    /// Adds what a list holds to the counts of the frame.
    void Count(const DrawList& list);
    /// Which of a view's calls a pass draws: particles move.
    enum class Calls { All, Steady, Moving };

    /// Draws the parts of the steady picture anew.
    void DrawSteadyParts(std::span<const PixelRect> parts, const Color& background);
    /// Draws the parts of the screen's views anew: the first view's moving calls over its steady picture in the
    /// `restored` parts, and all of its calls from the background in the `whole` ones, which come after.
    void DrawParts(std::span<const PixelRect> restored, std::span<const PixelRect> whole, const Color& background);
    /// The even stencil value that marks the samples drawn anew in this frame; the odd one above it marks those of
    /// them that start from the background.
    int NextMark();
    /// Draws the overlay on a layer of its own where it changed, and lays it over the world's picture where either
    /// changed, then shows the whole on the screen.
    void Compose(const Overlay& overlay, std::span<const PixelRect> worldParts, bool wholeWorld);
    /// Draws all that was gathered into `_list` on the bound surface.
    void DrawGathered(const Camera& camera);
    /// Into the view's own array, as all the views' are given before any is drawn.
    void UploadBillboards(const DrawList& list, std::size_t view);
    /// Draws those of a view's `calls` that touch any of the parts, by their `areas`, or all of them when there are
    /// none, clipped to the rectangle around the parts. The scissor test must be on.
    void DrawView(const DrawList& list, std::size_t view, std::span<const PixelRect> parts,
                  const DrawHistory::Calls* areas, Calls calls = Calls::All);
    void SetLight(const DrawList& list);
    void Submit(const DrawCall& call);

    World& _world;
    Scene& _scene;
    /// Made at the first drawing, as there may be no graphics context at all.
    std::unique_ptr<Program> _program;
    DrawList _list;
    WorldDrawCounts _counts;
    std::vector<DrawList> _screenLists;
    std::vector<DrawHistory::View> _views;
    DrawHistory _history;
    ScreenTiles _tiles;
    /// Where the steady picture is out of date.
    ScreenTiles _steadyTiles;
    /// Where the first view is drawn again whole, and not over its steady picture.
    ScreenTiles _wholeTiles;
    /// Where the overlay's own picture is out of date.
    ScreenTiles _overlayTiles;
    /// Where the picture on the screen is put together again, from the world's and the overlay's.
    ScreenTiles _composedTiles;
    /// Where the overlay is laid over the world: what changed where it draws anything.
    ScreenTiles _layeredTiles, _occupiedTiles;
    std::vector<PixelRect> _wholeScreen;
    /// All the parts drawn again in this frame.
    std::vector<PixelRect> _drawnParts;
    int _mark = 0;
    std::uint64_t _submitted = 0;
};

} // namespace wardwell
