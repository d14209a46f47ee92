#pragma once

#include "engine/scene/component.h"

namespace wardwell {

class DrawList;
class World;

/// A component that cameras draw while it runs.
class Drawable : public Component {
public:
    explicit Drawable(World& world) : _world(world) {}

    virtual void Draw(DrawList& list) = 0;
    /// What a camera that frames it must hold, after a transform from its object's space.
    virtual Bounds Extent(const Mat4&) const { return {}; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    World& _world;
};

} // namespace wardwell
