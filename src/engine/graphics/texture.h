#pragma once

#include <cstdint>
#include <glm/vec2.hpp>

#include "engine/graphics/gl_name.h"

namespace wardwell {

struct Bitmap;

/// RGBA pixels on the graphics device, filtered smoothly and clamped at the edges; or depths, read pixel by pixel.
class Texture {
public:
    enum class Holds { Colors, Depths };

    /// The pixels are undefined until written.
    explicit Texture(glm::ivec2 size, Holds holds = Holds::Colors);

    /// The bitmap's first row lands on row `at.y`.
    void Write(glm::ivec2 at, const Bitmap& bitmap);
    void Bind() const;

    glm::ivec2 Size() const { return _size; }
    unsigned Name() const { return _name; }
    /// Differs from that of every other texture, and from its own before its pixels last changed.
    std::uint64_t Stamp() const { return _stamp; }
    /// To be called when something has been drawn into the texture; writing calls it.
    void NoteDrawnInto() const;

private:
    GlName _name;
    glm::ivec2 _size;
    /// The pixels live in the graphics device, where drawing into a texture changes them however it is held.
    mutable std::uint64_t _stamp;
};

} // namespace wardwell
