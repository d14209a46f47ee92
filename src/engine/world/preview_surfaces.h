#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <vector>

namespace wardwell {

class RenderTarget;

/// The off-screen surfaces that previews gave back when their windows closed, kept for the next preview of the same
/// size: making one costs more than drawing on it, and windows open again and again, mostly on what they showed.
class PreviewSurfaces {
public:
    PreviewSurfaces();
    ~PreviewSurfaces();

    /// One that was given back, with the `picture` on it, or else a new one. Of those given back, one with nothing on
    /// it comes first.
    std::unique_ptr<RenderTarget> Take(glm::ivec2 size, std::optional<std::uint64_t>& picture);
    /// Keeps it with the `picture` on it, as `DrawList::Fingerprint` tells it, unless enough are kept already.
    void GiveBack(std::unique_ptr<RenderTarget> surface, std::optional<std::uint64_t> picture = {});
    /// Trades what is on `surface`, the picture `shown`, for that of a kept surface of its size that shows `picture`;
    /// false when none does. The surface stays where it is, so that what was to show it shows the picture.
    bool TradeFor(std::uint64_t picture, RenderTarget& surface, std::optional<std::uint64_t>& shown);
    /// Makes one of this size ahead, with nothing on it, unless one with nothing on it is kept already: the first
    /// preview of a size would otherwise make it in the frame in which its window opens.
    void Prepare(glm::ivec2 size);

    /// Resolves a small surface of the kind that previews draw on, which needs a graphics context. At the first resolve
    /// of a surface whose sides are powers of two, as the parking's are, the software driver compiles for about 30 ms:
    /// the game meets that while it starts, rather than in the frame in which a window opens.
    static void PrepareDriver();

    std::size_t KeptCount() const { return _kept.size(); }

private:
    struct Kept {
        std::unique_ptr<RenderTarget> Surface;
        std::optional<std::uint64_t> Picture;
    };
    std::vector<Kept> _kept;
};

} // namespace wardwell
