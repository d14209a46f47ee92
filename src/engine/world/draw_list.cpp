/*
 * Gathers what a camera draws and answers where things fall on its screen. Begin must come first:
 * it empties the lists and takes the camera's matrices and sizes, on which the other methods then
 * rely. Boxes are carried into clip space, where the view runs from -1 to 1, and from there to
 * pixels.
 */
#include "engine/world/draw_list.h"

#include <algorithm>
#include <span>

#include "engine/world/camera.h"

namespace wardwell {

void DrawList::Begin(const Camera& camera, const Area& covered) {
    Solid.clear();
    Translucent.clear();
    Billboards.Clear();
    Figures.Clear();
    BillboardAreas.clear();
    // Must go back to 0 along with the billboards, or NoteBillboards would pass over the first new
    // vertices.
    _notedBillboards = 0;

    const Mat4& place = camera.Object().WorldMatrix();
    _viewProjection = camera.ViewProjection();
    _viewport = camera.ViewportSize();
    const Vec2 half = _viewport / 2.f;
    // Pixels become clip space here: on a viewport 1920 wide, 0 becomes -1, 960 becomes 0 and 1920
    // becomes 1.
    _covered = {covered.Min / half - 1.f, covered.Max / half - 1.f};
    _right = glm::normalize(Vec3(place[0]));
    _up = glm::normalize(Vec3(place[1]));
    _shadowSlope = _right * 0.34f + glm::cross(_right, WorldUp) * 0.04f;
    // The height in pixels over the height of the view in world units: 1000 pixels at a size of 20
    // give 25 for each unit. A camera scaled by 2 sees twice as much, which halves that.
    _pixelsPerUnit = camera.ViewportSize().y / (2 * camera.Size() * glm::length(place[1]));
}

bool DrawList::InView(const Bounds& bounds, const Mat4& matrix) const {
    return !SeenPart(bounds, matrix).Empty();
}

bool DrawList::Visible(const Bounds& bounds, const Mat4& matrix) const {
    const Area seen = SeenPart(bounds, matrix);
    // Both areas are upright rectangles, so holding two opposite corners means holding the whole.
    return !seen.Empty() && !(_covered.Contains(seen.Min) && _covered.Contains(seen.Max));
}

Area DrawList::SeenPart(const Bounds& bounds, const Mat4& matrix) const {
    const Bounds clip = bounds.Transformed(_viewProjection * matrix);
    // Only the sides of the view count. Depth is not tested.
    return Area{Vec2(clip.Min), Vec2(clip.Max)}.Overlap({Vec2(-1), Vec2(1)});
}

Area DrawList::OnScreen(const Bounds& bounds) const {
    if (bounds.IsEmpty()) return {};
    const Bounds clip = bounds.Transformed(_viewProjection);
    return {(Vec2(clip.Min) + 1.f) * _viewport / 2.f, (Vec2(clip.Max) + 1.f) * _viewport / 2.f};
}

Vec2 DrawList::ToScreen(const Vec3& point) const {
    const Vec4 clip = _viewProjection * Vec4(point, 1);
    return (Vec2(clip) / clip.w + 1.f) * _viewport / 2.f;
}

float DrawList::Depth(const Vec3& point) const {
    const Vec4 clip = _viewProjection * Vec4(point, 1);
    return clip.z / clip.w;
}

std::uint64_t DrawList::Fingerprint() const {
    // FNV-1a over the bytes of everything that decides a pixel.
    std::uint64_t hash = 14695981039346656037ull;
    const auto add = [&hash](const auto& value) {
        for (const std::byte byte : std::as_bytes(std::span(&value, 1)))
            hash = (hash ^ std::to_integer<std::uint64_t>(byte)) * 1099511628211ull;
    };
    add(_viewProjection);
    for (const auto* calls : {&Solid, &Translucent}) {
        // The counts mark where one list ends, so that moving a call from the solids to the
        // translucent ones changes the hash.
        add(calls->size());
        for (const DrawCall& call : *calls) {
            add(call.Triangles->Stamp());
            add(call.FirstIndex);
            add(call.IndexCount);
            add(call.Matrix);
        }
    }
    add(Billboards.Vertices.size());
    for (const MeshVertex& vertex : Billboards.Vertices) add(vertex);
    for (const std::uint32_t index : Billboards.Indices) add(index);
    return hash;
}

float DrawList::PixelsPerUnit(const Mat4& matrix) const {
    // The longer of the X and Y axes decides, so a model stretched one way is not rated too small.
    // Its Z scale plays no part.
    return _pixelsPerUnit * std::max(glm::length(matrix[0]), glm::length(matrix[1]));
}

Area DrawList::PixelsOf(const DrawCall& call) const {
    if (call.Extent.IsEmpty()) return {};
    const Bounds clip = call.Extent.Transformed(_viewProjection * call.Matrix);
    Area area{Vec2(clip.Min), Vec2(clip.Max)};
    if (call.ShadowHeight > 0) {
        // The world shader draws a rim out by the length of its turned normal, at most the sum of the columns' lengths.
        const Mat4& matrix = call.Matrix;
        const float stretch =
            glm::length(Vec3(matrix[0])) + glm::length(Vec3(matrix[1])) + glm::length(Vec3(matrix[2]));
        // The 3 by 3 part leaves out translation, as this is an offset and not a point.
        const Vec2 drawnOut(glm::mat3(_viewProjection) * (_shadowSlope * (call.ShadowHeight * stretch)));
        // The area grows only to the side on which the shadow falls: 0.1 to 0.3 drawn out by 0.2
        // becomes 0.1 to 0.5.
        area = {glm::min(area.Min, area.Min + drawnOut), glm::max(area.Max, area.Max + drawnOut)};
    }
    // Rounding on the graphics device may reach a little further.
    return Area{(area.Min + 1.f) * _viewport / 2.f, (area.Max + 1.f) * _viewport / 2.f}.Grown(2);
}

void DrawList::NoteBillboards() {
    const auto& vertices = Billboards.Vertices;
    // A drawable that added no billboards gets no area.
    if (vertices.size() == _notedBillboards) return;
    Bounds cloud;
    for (std::size_t index = _notedBillboards; index < vertices.size(); ++index) cloud.Add(vertices[index].Position);
    _notedBillboards = vertices.size();
    // With its other fields at their defaults, the call has an identity matrix and no shadow, so
    // the vertices are taken as world positions.
    BillboardAreas.push_back(PixelsOf({.Extent = cloud}));
}

} // namespace wardwell
