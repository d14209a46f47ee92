#pragma once

#include <cstdint>
#include <vector>

#include "engine/painting/area.h"
#include "engine/world/crowd.h"
#include "engine/world/mesh.h"

namespace wardwell {

class Camera;

/// A run of triangles and where to draw it.
struct DrawCall {
    const VertexArray* Triangles = nullptr;
    std::uint32_t FirstIndex = 0;
    std::uint32_t IndexCount = 0;
    Mat4 Matrix{1};
    /// Where the triangles lie in the matrix's space, and how far the rim of a shadow among them is drawn out.
    Bounds Extent;
    float ShadowHeight = 0;
    /// Whether some of the triangles are a floor, on which shadows and other floors may lie a hair's breadth apart.
    bool HasFloor = false;
};

/// What one camera is about to draw, gathered from the drawables that it sees.
class DrawList {
public:
    std::vector<DrawCall> Solid;
    /// Shadows and glass, drawn over the solids.
    std::vector<DrawCall> Translucent;
    /// Flat shapes in world space that face the camera, drawn last and in one go.
    Mesh Billboards;
    /// Posed figures, which go into the lists above once all are known.
    Crowd Figures;
    /// Where the billboards of each drawable fall, in pixels.
    std::vector<Area> BillboardAreas;
    /// Whether models bake the detail that they need before they are drawn, rather than stand in with another one
    /// meanwhile: for a picture drawn ahead, in time that no frame waits for.
    bool BakesAtOnce = false;

    /// Empties the list, keeping its memory. The `covered` pixels hide what lies wholly within them.
    void Begin(const Camera& camera, const Area& covered = {});
    bool IsEmpty() const { return Solid.empty() && Translucent.empty() && Billboards.Indices.empty(); }

    /// Whether any of a box, placed by the matrix, may be in view, hidden or not.
    bool InView(const Bounds& bounds, const Mat4& matrix) const;
    /// Whether it may also be seen, not hidden wholly by the covered pixels. Only what moves is left out for that: what
    /// stands still stays in the list, though it is not drawn, so that its kept picture holds when the cover goes.
    bool Visible(const Bounds& bounds, const Mat4& matrix) const;
    /// How many pixels one unit of the matrix's space covers.
    float PixelsPerUnit(const Mat4& matrix) const;
    /// The pixels that a box in the world covers, from the bottom left corner.
    Area OnScreen(const Bounds& bounds) const;
    Vec2 ToScreen(const Vec3& point) const;
    /// Of a point in the world: smaller is nearer.
    float Depth(const Vec3& point) const;
    /// Sends the figures to the lists, each at the detail that it needs.
    void DrawFigures() { Figures.Draw(*this, _viewport); }

    /// Equal for two lists that draw the same picture, and almost surely different otherwise.
    std::uint64_t Fingerprint() const;
    /// The pixels that a call may touch, its shadows drawn out included.
    Area PixelsOf(const DrawCall& call) const;
    /// Notes where the billboards added since the last note fall.
    void NoteBillboards();

    const Mat4& ViewProjection() const { return _viewProjection; }
    /// In pixels.
    const Vec2& Viewport() const { return _viewport; }
    const Vec3& Right() const { return _right; }
    const Vec3& Up() const { return _up; }
    /// Which way, and how far for each unit of height, a shadow's rim is drawn out.
    const Vec3& ShadowSlope() const { return _shadowSlope; }

private:
    /// The part of the view that a box may touch, in clip space.
    Area SeenPart(const Bounds& bounds, const Mat4& matrix) const;

    Mat4 _viewProjection{1};
    Vec2 _viewport{1};
    /// In clip space.
    Area _covered;
    Vec3 _right{1, 0, 0};
    Vec3 _up{0, 1, 0};
    Vec3 _shadowSlope{0};
    float _pixelsPerUnit = 1;
    std::size_t _notedBillboards = 0;
};

} // namespace wardwell
