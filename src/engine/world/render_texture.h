#pragma once

#include <glm/vec2.hpp>
#include <memory>

namespace wardwell {

class RenderTarget;
class Texture;

/// A picture that a camera draws and the interface shows; they share it through a `shared_ptr`.
/// It takes no graphics memory until it is drawn, and is drawn again only while someone looks at it.
class RenderTexture {
public:
    explicit RenderTexture(glm::ivec2 size);
    ~RenderTexture();

    glm::ivec2 Size() const { return _size; }
    /// The latest picture, premultiplied and bottom row first; null before the first. Asks for a new one.
    const Texture* Sample();
    /// The surface to draw the next picture on, or null when nobody has asked for one.
    const RenderTarget* TakeRequest();

private:
    glm::ivec2 _size;
    std::unique_ptr<RenderTarget> _target;
    bool _requested = true;
};

} // namespace wardwell
