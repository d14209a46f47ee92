#include "engine/models/buried_triangles.h"

#include <algorithm>

#include "engine/world/mesh.h"

namespace wardwell {
namespace {

/// What is flush with a surface may be meant to show on it.
constexpr float BurialDepth = 0.002f;

/// The triangles of one solid.
struct Hull {
    std::span<const std::uint32_t> Indices;
    bool Closed = true;
    Bounds Box;
    /// Each an outward normal and the distance along it.
    std::vector<Vec4> Planes;

    bool Touches(const Hull& other) const {
        return glm::all(glm::lessThan(Box.Min, other.Box.Max)) && glm::all(glm::lessThan(other.Box.Min, Box.Max));
    }

    /// Whether a point is behind every face. Of a concave solid that is only a part of the inside, but a convex part.
    bool Holds(const Vec3& point) const {
        if (glm::any(glm::lessThanEqual(point, Box.Min)) || glm::any(glm::lessThanEqual(Box.Max, point))) return false;
        return std::ranges::all_of(
            Planes, [&](const Vec4& plane) { return plane.w - glm::dot(Vec3(plane), point) > BurialDepth; });
    }

    /// Adds the plane of a face unless it continues the one before, as the halves of a quad do.
    void AddFace(const Vec3& a, const Vec3& b, const Vec3& c) {
        const Vec3 outward = glm::normalize(glm::cross(b - a, c - a));
        const Vec4 plane(outward, glm::dot(outward, a));
        if (Planes.empty() || glm::distance(Planes.back(), plane) > 1e-4f) Planes.push_back(plane);
        for (const Vec3& corner : {a, b, c}) Box = {glm::min(Box.Min, corner), glm::max(Box.Max, corner)};
    }
};

} // namespace

void DropBuriedTriangles(Mesh& mesh, std::span<const SolidStart> solids) {
    if (solids.size() < 2) return;
    const auto positionOf = [&](std::uint32_t index) { return mesh.Vertices[index].Position; };
    std::vector<Hull> hulls;
    for (std::size_t solid = 0; solid < solids.size(); ++solid) {
        const std::size_t first = solids[solid].Index;
        const std::size_t end = solid + 1 < solids.size() ? solids[solid + 1].Index : mesh.Indices.size();
        Hull hull{std::span(mesh.Indices).subspan(first, end - first), solids[solid].Closed};
        for (std::size_t at = first; at < end; at += 3)
            hull.AddFace(positionOf(mesh.Indices[at]), positionOf(mesh.Indices[at + 1]),
                         positionOf(mesh.Indices[at + 2]));
        if (end > first) hulls.push_back(std::move(hull));
    }

    std::vector<std::uint32_t> kept;
    std::vector<const Hull*> neighbours;
    for (const Hull& hull : hulls) {
        neighbours.clear();
        for (const Hull& other : hulls)
            if (&other != &hull && other.Closed && other.Touches(hull)) neighbours.push_back(&other);
        for (std::size_t at = 0; at < hull.Indices.size(); at += 3) {
            const auto triangle = hull.Indices.subspan(at, 3);
            const auto buries = [&](const Hull* other) {
                return std::ranges::all_of(triangle,
                                           [&](std::uint32_t index) { return other->Holds(positionOf(index)); });
            };
            if (std::ranges::none_of(neighbours, buries)) kept.insert(kept.end(), triangle.begin(), triangle.end());
        }
    }
    mesh.Indices.resize(solids.front().Index);
    mesh.Indices.insert(mesh.Indices.end(), kept.begin(), kept.end());
}

} // namespace wardwell
