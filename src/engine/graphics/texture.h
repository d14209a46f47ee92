#pragma once

#include <glm/vec2.hpp>

#include "engine/graphics/gl_name.h"

namespace wardwell {

struct Bitmap;

/// RGBA pixels on the graphics device, filtered smoothly and clamped at the edges.
class Texture {
public:
    /// The pixels are undefined until written.
    explicit Texture(glm::ivec2 size);

    /// The bitmap's first row lands on row `at.y`.
    void Write(glm::ivec2 at, const Bitmap& bitmap);
    void Bind() const;

    glm::ivec2 Size() const { return _size; }
    unsigned Name() const { return _name; }

private:
    GlName _name;
    glm::ivec2 _size;
};

} // namespace wardwell
