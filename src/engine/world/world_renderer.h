#pragma once

#include <cstddef>
#include <memory>

#include "engine/world/draw_list.h"

namespace wardwell {

class Camera;
class Scene;
class World;

/// What the last picture of the world cost.
struct WorldDrawCounts {
    std::size_t DrawCalls = 0;
    std::size_t Triangles = 0;
};

/// Draws the previews into their textures, and then the screen cameras.
class WorldRenderer {
public:
    WorldRenderer(World& world, Scene& scene);
    ~WorldRenderer();

    /// Begins a frame.
    void DrawPreviews();
    /// Leaves out what lies wholly within the `covered` pixels. The screen stays bound, with depth test and face
    /// culling off.
    void DrawScreen(const Area& covered);
    const WorldDrawCounts& Counts() const { return _counts; }

private:
    struct Program;

    void DrawPreview(Camera& camera);
    void DrawView(const Camera& camera, bool clearDepth, const Area& covered = {});
    /// Fills the list with what the camera sees.
    void Gather(const Camera& camera, const Area& covered = {});
    void DrawGathered(bool clearDepth);
    void SetLight();
    void Submit(const DrawCall& call);

    World& _world;
    Scene& _scene;
    /// Made at the first drawing, as there may be no graphics context at all.
    std::unique_ptr<Program> _program;
    DrawList _list;
    WorldDrawCounts _counts;
};

} // namespace wardwell
