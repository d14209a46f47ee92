#pragma once

#include <memory>
#include <vector>

#include "engine/scene/color.h"
#include "engine/scene/component.h"

namespace wardwell {

class RenderTexture;
class World;

/// An orthographic view along its object's Z axis, which also takes in what lies behind it.
/// It draws to the screen, unless it has a target or a subject: then it is a preview, drawn only into its target.
class Camera final : public Component {
public:
    explicit Camera(World& world) : _world(world) {}

    void Read(FieldReader& read) override;

    /// Half the height of the view, in world units.
    float Size() const { return _size; }
    void SetSize(float size) { _size = size; }
    Vec3 Forward() const { return Object().Forward(); }
    /// Screen cameras are drawn in this order, each over the last.
    int Order() const { return _order; }
    const Color& Background() const { return _background; }
    void SetBackground(const Color& color) { _background = color; }
    void SetLayers(std::vector<Layer> layers) { _layers = std::move(layers); }
    /// Whether taps reach colliders through this camera.
    bool Picks() const { return _picks; }
    void SetPicks(bool picks) { _picks = picks; }

    const std::shared_ptr<RenderTexture>& Target() const { return _target; }
    void SetTarget(std::shared_ptr<RenderTexture> target) { _target = std::move(target); }
    /// A camera with a subject sees only that object and its descendants, and fits its view to them.
    SceneObject* Subject() const { return _subject.Get(); }
    bool IsPreview() const { return _target || _hasSubject; }
    /// Centres and sizes the view so that it just holds the models in and below an object.
    void FitTo(SceneObject& object);

    bool Sees(const SceneObject& object) const;
    /// The size in pixels of what it draws on.
    Vec2 ViewportSize() const;
    Mat4 ViewProjection() const;
    /// Screen points are pixels from the bottom left corner.
    Ray ScreenRay(const Vec2& point) const;
    Vec2 WorldToScreen(const Vec3& point) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    World& _world;
    float _size = 20;
    Vec2 _center{0};
    int _order = 0;
    Color _background{0.62f, 0.84f, 0.55f};
    std::vector<Layer> _layers{Layer::Default, Layer::EntityView};
    bool _picks = true;
    Handle<SceneObject> _subject;
    bool _hasSubject = false;
    float _margin = 0.06f;
    std::shared_ptr<RenderTexture> _target;
};

} // namespace wardwell
