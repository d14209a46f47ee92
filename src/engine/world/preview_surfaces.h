#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <vector>

namespace wardwell {

class RenderTarget;

/// The off-screen surfaces that previews gave back when their windows closed, kept for the next preview of the same
/// size: making one costs more than drawing on it, and windows open again and again.
class PreviewSurfaces {
public:
    PreviewSurfaces();
    ~PreviewSurfaces();

    /// One that was given back, or else a new one.
    std::unique_ptr<RenderTarget> Take(glm::ivec2 size);
    /// Keeps it, unless enough are kept already.
    void GiveBack(std::unique_ptr<RenderTarget> surface);

    std::size_t KeptCount() const { return _kept.size(); }

private:
    std::vector<std::unique_ptr<RenderTarget>> _kept;
};

} // namespace wardwell
