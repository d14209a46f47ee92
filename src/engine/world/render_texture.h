#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>

namespace wardwell {

class PreviewSurfaces;
class RenderTarget;
class Texture;

/// A picture that a camera draws and the interface shows; they share it through a `shared_ptr`.
/// It takes no graphics memory until it is looked at, is drawn only while someone looks at it, and then only when what
/// it shows has changed.
class RenderTexture {
public:
    /// Its surface comes from `surfaces` and goes back there, when they are still there.
    explicit RenderTexture(glm::ivec2 size, std::weak_ptr<PreviewSurfaces> surfaces = {});
    ~RenderTexture();

    glm::ivec2 Size() const { return _size; }
    /// The picture of this frame, premultiplied and bottom row first. Asks for it to be drawn.
    const Texture* Sample();
    bool IsRequested() const { return _requested; }
    /// The surface to draw the asked-for picture on, or null when nobody asked, or when the `picture` that it would
    /// show, as `DrawList::Fingerprint` tells it, is on the surface already.
    const RenderTarget* TakeRequest(std::uint64_t picture);

private:
    glm::ivec2 _size;
    std::weak_ptr<PreviewSurfaces> _surfaces;
    std::unique_ptr<RenderTarget> _target;
    std::optional<std::uint64_t> _shown;
    bool _requested = false;
};

} // namespace wardwell
