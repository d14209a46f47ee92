/*
 * Creates a texture on the device, fills parts of it and renews its stamp whenever the pixels
 * change. Construction and Write both leave it bound to the active texture unit.
 */
#include "engine/graphics/texture.h"

#include "engine/graphics/bitmap.h"
#include "engine/graphics/gl.h"
#include "engine/graphics/stamp.h"

namespace wardwell {

Texture::Texture(glm::ivec2 size, Holds holds)
    : _name(GlName::Make<glGenTextures, glDeleteTextures>()), _size(size), _stamp(NewStamp()) {
    Bind();
    const bool depths = holds == Holds::Depths;
    // This storage can never change its size or format. It has one level, so the filters below
    // must be ones without mipmaps.
    glTexStorage2D(GL_TEXTURE_2D, 1, depths ? GL_DEPTH_COMPONENT24 : GL_RGBA8, size.x, size.y);
    // Depths between two pixels' mean nothing.
    const GLint filter = depths ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Texture::Write(glm::ivec2 at, const Bitmap& bitmap) {
    Bind();
    // The bitmap has to lie wholly within the texture, or the device rejects the write.
    glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, bitmap.Size.x, bitmap.Size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.Pixels.data());
    NoteDrawnInto();
}

void Texture::NoteDrawnInto() const {
    _stamp = NewStamp();
}

void Texture::Bind() const {
    glBindTexture(GL_TEXTURE_2D, _name);
}

} // namespace wardwell
