#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "engine/graphics/gl_name.h"

namespace wardwell {

/// One input of a vertex shader. Its location is its position in the list given to the VertexArray.
struct VertexAttribute {
    /// Bytes arrive in the shader scaled to 0..1, signed bytes to -1..1.
    enum class Type { Float, Byte, SignedByte };

    int Count;
    Type Kind;
    std::size_t Offset;
};

/// Indexed triangles on the graphics device.
class VertexArray {
public:
    enum class Usage { Static, EveryFrame };

    VertexArray(std::size_t stride, std::initializer_list<VertexAttribute> attributes, Usage usage);

    /// Replaces the contents. Pass the vertices as `std::as_bytes(std::span(vertices))`.
    void Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);
    void Draw() const { Draw(0, _indexCount); }
    /// Changes whenever the contents do, and is never the same for two arrays: what was drawn from an array is known by
    /// it, where an address may be refilled or come back for another.
    std::uint64_t Stamp() const { return _stamp; }
    void Draw(std::size_t firstIndex, std::size_t indexCount) const;

private:
    GlName _array, _vertices, _indices;
    Usage _usage;
    std::size_t _indexCount = 0;
    std::uint64_t _stamp;
};

} // namespace wardwell
