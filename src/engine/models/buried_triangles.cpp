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

    bool Touches(const Hull& other) const {
        return glm::all(glm::lessThan(Box.Min, other.Box.Max)) && glm::all(glm::lessThan(other.Box.Min, Box.Max));
    }

    /// Whether a point is behind every face. Of a concave solid that is only a part of the inside, but a convex part.
    bool Holds(const Vec3& point, const Mesh& mesh) const {
        if (glm::any(glm::lessThanEqual(point, Box.Min)) || glm::any(glm::lessThanEqual(Box.Max, point))) return false;
        for (std::size_t at = 0; at < Indices.size(); at += 3) {
            const Vec3& corner = mesh.Vertices[Indices[at]].Position;
            const Vec3 outward = glm::cross(mesh.Vertices[Indices[at + 1]].Position - corner,
                                            mesh.Vertices[Indices[at + 2]].Position - corner);
            const float depth = glm::dot(outward, corner - point);
            if (depth <= 0 || depth * depth < BurialDepth * BurialDepth * glm::dot(outward, outward)) return false;
        }
        return true;
    }
};

} // namespace

void DropBuriedTriangles(Mesh& mesh, std::span<const SolidStart> solids) {
    if (solids.size() < 2) return;
    std::vector<Hull> hulls;
    for (std::size_t solid = 0; solid < solids.size(); ++solid) {
        const std::size_t first = solids[solid].Index;
        const std::size_t end = solid + 1 < solids.size() ? solids[solid + 1].Index : mesh.Indices.size();
        Hull hull{std::span(mesh.Indices).subspan(first, end - first), solids[solid].Closed};
        for (const std::uint32_t index : hull.Indices) hull.Box.Add(mesh.Vertices[index].Position);
        if (end > first) hulls.push_back(hull);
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
                return std::ranges::all_of(
                    triangle, [&](std::uint32_t index) { return other->Holds(mesh.Vertices[index].Position, mesh); });
            };
            if (std::ranges::none_of(neighbours, buries)) kept.insert(kept.end(), triangle.begin(), triangle.end());
        }
    }
    mesh.Indices.resize(solids.front().Index);
    mesh.Indices.insert(mesh.Indices.end(), kept.begin(), kept.end());
}

} // namespace wardwell
