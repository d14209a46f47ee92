#pragma once

#include <cstddef>
#include <span>

namespace wardwell {

struct Mesh;

/// Where one opaque shape begins among the indices of a mesh. It ends where the next one begins.
struct SolidStart {
    std::size_t Index = 0;
    /// False for a sheet, which has no inside.
    bool Closed = true;
};

/// Removes the triangles that lie wholly inside another of the solids, which are the last in the mesh and never move
/// against each other. Models are shapes pushed into one another, and without a graphics device each triangle costs.
void DropBuriedTriangles(Mesh& mesh, std::span<const SolidStart> solids);

} // namespace wardwell
