#pragma once

namespace wardwell {

struct Mesh;
struct Shape;

/// Adds a shape's triangles, in the space of its model: as few as still look round at that many pixels to the unit,
/// and none for a shape too small to be seen.
void Tessellate(const Shape& shape, float pixelsPerUnit, Mesh& mesh);

} // namespace wardwell
