#pragma once

#include "engine/scene/component.h"

namespace wardwell {

class Camera;
class ISceneObjectInstantiator;
class Picture;
struct ResourceConfig;
class World;
class WorldRenderer;

/// Shows a 3D object inside a window.
class UIPreview final : public Component {
public:
    UIPreview(ISceneObjectInstantiator& instantiator, const World& world)
        : _instantiator(instantiator), _world(world) {}

    void Read(FieldReader& read) override;
    /// Replaces what it shows by a copy of the row's template. Without a row or a path it shows nothing.
    void Show(const ResourceConfig* resource);
    /// Draws what it shows now, though nobody looks at it yet. When the preview goes, the picture stays on its surface,
    /// where the first preview to show the same finds it.
    void DrawAhead(WorldRenderer& renderer);
    /// In pixels, each way.
    int PictureSize() const { return _renderTextureSize; }

private:
    ISceneObjectInstantiator& _instantiator;
    const World& _world;
    Handle<Picture> _image;
    Handle<Camera> _camera;
    /// In pixels, each way.
    int _renderTextureSize = 448;
};

} // namespace wardwell
