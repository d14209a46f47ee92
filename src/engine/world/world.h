#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/geometry.h"
#include "engine/world/preview_surfaces.h"

namespace wardwell {

class BoxCollider;
class Camera;
class Drawable;
class IDisplay;

/// The cameras, drawables and colliders that are running. It needs no graphics context.
class World {
public:
    explicit World(const IDisplay& display) : _display(display) {}

    Vec2 ScreenSize() const;
    /// The first camera that draws to the screen; null when there is none.
    Camera* MainCamera() const;
    /// The camera on the object of that name; null when there is none.
    Camera* FindCamera(std::string_view objectName) const;
    /// What the main camera shows at a screen point; null when it is no collider or the camera does not pick.
    BoxCollider* Pick(const Vec2& screenPoint) const;

    /// In drawing order.
    const std::vector<Camera*>& Cameras() const { return _cameras; }
    const std::vector<Drawable*>& Drawables() const { return _drawables; }

    /// For the textures of previews.
    std::weak_ptr<PreviewSurfaces> Surfaces() const { return _surfaces; }

    void Add(Camera& camera);
    void Add(Drawable& drawable) { _drawables.push_back(&drawable); }
    void Add(BoxCollider& collider) { _colliders.push_back(&collider); }
    void Remove(Camera& camera) { std::erase(_cameras, &camera); }
    void Remove(Drawable& drawable) { std::erase(_drawables, &drawable); }
    void Remove(BoxCollider& collider) { std::erase(_colliders, &collider); }

private:
    const IDisplay& _display;
    std::vector<Camera*> _cameras;
    std::vector<Drawable*> _drawables;
    std::vector<BoxCollider*> _colliders;
    std::shared_ptr<PreviewSurfaces> _surfaces = std::make_shared<PreviewSurfaces>();
};

} // namespace wardwell
