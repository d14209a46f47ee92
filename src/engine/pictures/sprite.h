#pragma once

#include <glm/vec2.hpp>
#include <string>

#include "engine/graphics/bitmap.h"

namespace wardwell {

/// A picture from the resources. It belongs to the SpriteLibrary and lives as long as the engine.
class Sprite {
public:
    enum class Format { Png, Svg };

    /// Bytes that are no such picture are an Error that names the file.
    Sprite(std::string path, Format format, std::string bytes);

    const std::string& Path() const { return _path; }
    /// The size that the file itself states.
    glm::vec2 NaturalSize() const { return _natural.Size; }

    /// Premultiplied pixels for showing the picture `size` large. A drawing is made anew at that size; a photograph is
    /// only ever shrunk.
    Bitmap Rasterise(glm::ivec2 size) const;

private:
    std::string _path;
    std::string _drawing;
    Bitmap _natural;
};

} // namespace wardwell
