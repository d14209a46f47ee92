#include "engine/world/preview_surfaces.h"

#include <algorithm>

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

std::unique_ptr<RenderTarget> PreviewSurfaces::Take(glm::ivec2 size) {
    const auto found = std::ranges::find_if(_kept, [&](const auto& surface) { return surface->Size() == size; });
    if (found == _kept.end()) return std::make_unique<RenderTarget>(size, Samples);
    auto surface = std::move(*found);
    _kept.erase(found);
    return surface;
}

void PreviewSurfaces::GiveBack(std::unique_ptr<RenderTarget> surface) {
    if (surface && _kept.size() < MostKept) _kept.push_back(std::move(surface));
}

} // namespace wardwell
