/*
 * Obtains a surface at the first Sample and offers it back on destruction with the fingerprint of
 * its picture; in between, TakeRequest hands it out only for a picture it lacks.
 */
#include "engine/world/render_texture.h"

#include <utility>

#include "engine/graphics/render_target.h"
#include "engine/world/preview_surfaces.h"

namespace wardwell {

RenderTexture::RenderTexture(glm::ivec2 size, std::weak_ptr<PreviewSurfaces> surfaces)
    : _size(size), _surfaces(std::move(surfaces)) {}

RenderTexture::~RenderTexture() {
    if (const auto surfaces = _surfaces.lock()) surfaces->GiveBack(std::move(_target), _shown);
}

const Texture* RenderTexture::Sample() {
    constexpr int Samples = 4;
    _requested = true;
    if (!_target) {
        const auto surfaces = _surfaces.lock();
        _target = surfaces ? surfaces->Take(_size, _shown) : std::make_unique<RenderTarget>(_size, Samples);
    }
    return &_target->Picture();
}

const RenderTarget* RenderTexture::TakeRequest(std::uint64_t picture) {
    // The request is spent even when the picture is unchanged. Only Sample sets it, so past this
    // line a surface exists.
    if (!std::exchange(_requested, false) || _shown == picture) return nullptr;
    // A trade updates _shown along with the pixels.
    if (const auto surfaces = _surfaces.lock(); surfaces && surfaces->TradeFor(picture, *_target, _shown))
        return nullptr;
    _shown = picture;
    return _target.get();
}

} // namespace wardwell
