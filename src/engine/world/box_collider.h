#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace wardwell {

class World;

/// A box that taps can hit while it runs.
class BoxCollider final : public Component {
public:
    explicit BoxCollider(World& world) : _world(world) {}

    void Read(FieldReader& read) override;

    /// Where boxes overlap on the screen, the higher priority wins, and then the nearer box.
    int Priority() const { return _priority; }
    Vec3 WorldCenter() const { return TransformPoint(Object().WorldMatrix(), _box.Center()); }
    /// How far along the ray the box begins.
    std::optional<float> Hit(const Ray& ray) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    World& _world;
    Bounds _box{{-0.5f, 0, -0.5f}, {0.5f, 1, 0.5f}};
    int _priority = 0;
};

} // namespace wardwell
