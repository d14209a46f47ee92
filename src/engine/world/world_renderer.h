#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "engine/screen/draw_history.h"
#include "engine/screen/kept_tiles.h"
#include "engine/screen/screen_composer.h"
#include "engine/world/draw_list.h"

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
    /// Of that share, the part drawn from the background, every call in its order, and not over the steady picture.
    float RedrawnWhole = 0;
    /// The share where the interface over the world was drawn anew.
    float Overlaid = 0;
};

/// Draws the previews into their textures, and then the screen cameras with the overlay over them.
///
/// Without a graphics processor, filling the smoothed samples is what a frame costs, and little of the picture changes
/// from one frame to the next. So the screen's picture is kept, and only the tiles where a call differs from the
/// frame before, in what it draws, where or in which order, are drawn again: all of them when the camera moves. The
/// overlay keeps a picture of its own in the same way (`ScreenComposer`), so that what moves beneath it costs it
/// nothing.
///
/// What is drawn again is mostly figures that walk over rooms that stay as they were. So the first camera's calls
/// that were drawn alike in the frame before are kept in a picture of their own, with its depths, which is
/// drawn again only where they changed. A tile of the screen then starts from that picture, and only the rest of the
/// calls are drawn over it, which wins them every tie of depth. So a steady solid that comes after a moving one that
/// it may touch is drawn again after it, where the two may meet; and where moving glass meets steady glass that comes
/// later, or a floor or a solid on the ground moves, the tile is drawn whole instead, every call in its order.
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
    /// Puts the steady picture back by drawing its resolved colours and depths, as where the context cannot copy
    /// samples, from the first frame on.
    void RestoreByDrawing() { _restoresByDrawing = true; }
    /// Draws a preview that is asked for now, between frames, with the detail that it needs baked at once: so that its
    /// picture is ready before any window shows it. The frame's counts stay, and the screen is bound again.
    void DrawPreviewAhead(Camera& camera);

private:
    struct Program;

    void DrawPreview(Camera& camera);
    /// Asks the drawables that the camera sees.
    void Gather(const Camera& camera, DrawList& list, const Area& covered);
    /// Adds what a list holds to the counts of the frame.
    void Count(const DrawList& list);
    /// Which of a view's calls a pass draws: particles move, and the steady calls drawn again after moving ones are
    /// drawn in both.
    enum class Pass { All, Steady, Moving };

    /// Draws the parts of the steady picture anew.
    void DrawSteadyParts(std::span<const PixelRect> parts, const Color& background);
    /// Draws the parts of the screen's views anew: the first view's moving calls over its steady picture in the
    /// `restored` parts, and all of its calls from the background in the `whole` ones, which come after.
    void DrawParts(std::span<const PixelRect> restored, std::span<const PixelRect> whole, const Color& background);
    /// The even stencil value that marks the samples drawn anew in this frame; the odd one above it marks those of
    /// them that start from the background.
    int NextMark();
    /// Draws all that was gathered into `_list` on the bound surface.
    void DrawGathered(const Camera& camera);
    /// Into the view's own array, as all the views' are given before any is drawn.
    void UploadBillboards(const DrawList& list, std::size_t view);
    /// Draws those of a view's calls that the pass draws and that touch any of the parts, as this frame's history
    /// tells them, or all of the list's when there is none, clipped to the rectangle around the parts. The scissor
    /// test must be on.
    void DrawView(const DrawList& list, std::size_t view, std::span<const PixelRect> parts,
                  const DrawHistory::DrawnCalls* history, Pass pass = Pass::All);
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
    KeptTiles _tiles;
    ScreenComposer _composer;
    /// All the parts drawn again in this frame.
    std::vector<PixelRect> _drawnParts;
    int _mark = 0;
    std::uint64_t _submitted = 0;
    bool _restoresByDrawing = false;
};

} // namespace wardwell
