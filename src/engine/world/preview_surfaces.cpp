#include "engine/world/preview_surfaces.h"

#include <algorithm>

#include "engine/graphics/gl.h"
#include "engine/graphics/render_target.h"

namespace wardwell {
namespace {

/// Previews draw with smooth edges.
constexpr int Samples = 4;
/// A window of department pages shows about this many previews; each keeps a few megabytes.
constexpr std::size_t MostKept = 8;

} // namespace

PreviewSurfaces::PreviewSurfaces() = default;
PreviewSurfaces::~PreviewSurfaces() = default;

std::unique_ptr<RenderTarget> PreviewSurfaces::Take(glm::ivec2 size, std::optional<std::uint64_t>& picture) {
    // One with nothing on it first, so as to draw over no picture that another preview may look for.
    auto found =
        std::ranges::find_if(_kept, [&](const Kept& kept) { return kept.Surface->Size() == size && !kept.Picture; });
    if (found == _kept.end())
        found = std::ranges::find_if(_kept, [&](const Kept& kept) { return kept.Surface->Size() == size; });
    picture.reset();
    if (found == _kept.end()) return std::make_unique<RenderTarget>(size, Samples);
    picture = found->Picture;
    auto surface = std::move(found->Surface);
    _kept.erase(found);
    return surface;
}

void PreviewSurfaces::GiveBack(std::unique_ptr<RenderTarget> surface, std::optional<std::uint64_t> picture) {
    if (surface && _kept.size() < MostKept) _kept.push_back({std::move(surface), picture});
}

void PreviewSurfaces::Prepare(glm::ivec2 size) {
    if (std::ranges::any_of(_kept, [&](const Kept& kept) { return kept.Surface->Size() == size && !kept.Picture; }))
        return;
    auto surface = std::make_unique<RenderTarget>(size, Samples);
    // The driver sets a surface's memory up at its first drawing and first resolve.
    surface->Bind();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    surface->Resolve();
    GiveBack(std::move(surface));
}

void PreviewSurfaces::PrepareDriver() {
    const RenderTarget surface(glm::ivec2(16), Samples);
    surface.Bind();
    surface.Resolve();
}

bool PreviewSurfaces::TradeFor(std::uint64_t picture, RenderTarget& surface, std::optional<std::uint64_t>& shown) {
    const auto found = std::ranges::find_if(
        _kept, [&](const Kept& kept) { return kept.Picture == picture && kept.Surface->Size() == surface.Size(); });
    if (found == _kept.end()) return false;
    std::swap(*found->Surface, surface);
    std::swap(found->Picture, shown);
    // What shows the surface must tell that its pixels changed.
    surface.Picture().NoteDrawnInto();
    return true;
}

} // namespace wardwell
