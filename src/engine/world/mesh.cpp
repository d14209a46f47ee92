/*
 * Builds indexed triangles in main memory, with colours and normals packed into bytes, and uploads
 * them to a vertex array.
 */
#include "engine/world/mesh.h"

#include <cstddef>

namespace wardwell {

MeshVertex MeshVertex::Lit(const Vec3& position, const Vec3& normal, const Color& color) {
    const Vec4 paint = glm::clamp(Vec4(color.R, color.G, color.B, color.A), 0.f, 1.f);
    // Adding 0.5 rounds the paint, so 0.5 becomes 128; normals are truncated and need components
    // from -1 to 1.
    return {position, 0, glm::i8vec4(Vec4(normal * 127.f, 0)), glm::u8vec4(paint * 255.f + 0.5f)};
}

MeshVertex MeshVertex::Unlit(const Vec3& position, const Vec3& normal, const Color& color) {
    MeshVertex vertex = Lit(position, normal, color);
    // Read as 1, this lifts the shader's light to full and removes its sheen.
    vertex.Normal.w = 127;
    return vertex;
}

std::uint32_t Mesh::Add(const MeshVertex& vertex) {
    Vertices.push_back(vertex);
    return static_cast<std::uint32_t>(Vertices.size() - 1);
}

void Mesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const MeshVertex &first = Vertices[a], &second = Vertices[b], &third = Vertices[c];
    const Vec3 face = glm::cross(second.Position - first.Position, third.Position - first.Position);
    // The cross product is twice the area long, so areas below about 5e-8 are left out.
    if (glm::dot(face, face) < 1e-14f) return;
    // Only the sign matters here; a sum of zero keeps the given order.
    if (glm::dot(face, Vec3(first.Normal) + Vec3(second.Normal) + Vec3(third.Normal)) < 0) std::swap(b, c);
    Indices.insert(Indices.end(), {a, b, c});
}

void Mesh::Append(const Mesh& other) {
    // Taken before the insertion: with 4 vertices here, the other's index 2 becomes 6.
    const auto offset = static_cast<std::uint32_t>(Vertices.size());
    Vertices.insert(Vertices.end(), other.Vertices.begin(), other.Vertices.end());
    for (const std::uint32_t index : other.Indices) Indices.push_back(offset + index);
}

void Mesh::Clear() {
    Vertices.clear();
    Indices.clear();
}

VertexArray Mesh::MakeVertexArray(VertexArray::Usage usage) {
    using enum VertexAttribute::Type;
    // The first attribute reads four floats, so ShadowHeight must directly follow Position to
    // arrive as its w.
    return VertexArray(sizeof(MeshVertex),
                       {{4, Float, offsetof(MeshVertex, Position)},
                        {4, SignedByte, offsetof(MeshVertex, Normal)},
                        {4, Byte, offsetof(MeshVertex, Paint)}},
                       usage);
}

void Mesh::UploadTo(VertexArray& array) const {
    array.Upload(std::as_bytes(std::span(Vertices)), Indices);
}

} // namespace wardwell
