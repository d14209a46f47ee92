/*
 * Keeps vertices and indices in device buffers and draws them as triangles. The constructor
 * records the layout in an array object, Upload fills the buffers, and Draw then needs to bind
 * only that object. Until the first Upload, a plain Draw covers no indices.
 */
#include "engine/graphics/vertex_array.h"

#include "engine/graphics/gl.h"
#include "engine/graphics/stamp.h"

namespace wardwell {

VertexArray::VertexArray(std::size_t stride, std::initializer_list<VertexAttribute> attributes, Usage usage)
    : _array(GlName::Make<glGenVertexArrays, glDeleteVertexArrays>()),
      _vertices(GlName::Make<glGenBuffers, glDeleteBuffers>()),
      _indices(GlName::Make<glGenBuffers, glDeleteBuffers>()),
      _usage(usage),
      _stamp(NewStamp()) {
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    // The array object remembers this binding, so Upload and Draw get the index buffer by binding
    // the array. It does not remember GL_ARRAY_BUFFER, which Upload therefore binds itself.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    GLuint location = 0;
    for (const auto& attribute : attributes) {
        // The order must match that of VertexAttribute::Type, whose value is the index.
        constexpr GLenum types[] = {GL_FLOAT, GL_UNSIGNED_BYTE, GL_BYTE};
        const GLenum type = types[static_cast<int>(attribute.Kind)];
        glEnableVertexAttribArray(location);
        // The offset travels as a pointer but counts bytes into the bound vertex buffer. All types
        // but floats are normalised, so an unsigned byte of 255 arrives as 1.
        glVertexAttribPointer(location++, attribute.Count, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                              reinterpret_cast<const void*>(attribute.Offset));
    }
}

void VertexArray::Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) {
    const GLenum usage = _usage == Usage::Static ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
    _indexCount = indices.size();
    _stamp = NewStamp();
}

void VertexArray::Draw(std::size_t firstIndex, std::size_t indexCount) const {
    glBindVertexArray(_array);
    // The start is given in bytes: index 6 lies at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
}

} // namespace wardwell
