#include "engine/world/render_texture.h"

#include <utility>

#include "engine/graphics/render_target.h"

namespace wardwell {

RenderTexture::RenderTexture(glm::ivec2 size) : _size(size) {}

RenderTexture::~RenderTexture() = default;

const Texture* RenderTexture::Sample() {
    _requested = true;
    return _target ? &_target->Picture() : nullptr;
}

const RenderTarget* RenderTexture::TakeRequest() {
    constexpr int Samples = 4;
    if (!std::exchange(_requested, false)) return nullptr;
    if (!_target) _target = std::make_unique<RenderTarget>(_size, Samples);
    return _target.get();
}

} // namespace wardwell
