/*
 * Loads pictures on demand and owns them for as long as the library lives, so the pointers it
 * hands out stay valid while others are added.
 */
#include "engine/pictures/sprite_library.h"

#include "base/error.h"
#include "engine/pictures/sprite.h"
#include "platform/resources.h"

namespace wardwell {

SpriteLibrary::SpriteLibrary(const IResources& resources) : _resources(resources) {}
SpriteLibrary::~SpriteLibrary() = default;

const Sprite* SpriteLibrary::Find(std::string_view path) {
    if (const auto known = _sprites.find(path); known != _sprites.end()) return known->second.get();
    std::unique_ptr<Sprite> sprite;
    // The drawing wins when both files exist.
    if (auto svg = _resources.Read(path, ".svg"))
        sprite = std::make_unique<Sprite>(std::string(path), Sprite::Format::Svg, std::move(*svg));
    else if (auto png = _resources.Read(path, ".png"))
        sprite = std::make_unique<Sprite>(std::string(path), Sprite::Format::Png, std::move(*png));
    // A path without a picture is stored as null, so later searches for it do not read the
    // resources again.
    return _sprites.emplace(path, std::move(sprite)).first->second.get();
}

const Sprite& SpriteLibrary::Get(std::string_view path) {
    if (const auto* sprite = Find(path)) return *sprite;
    throw Error("There is no picture " + std::string(path));
}

} // namespace wardwell
