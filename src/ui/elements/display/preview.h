#pragma once

#include "engine/scene/component.h"

namespace wardwell {

class Camera;
class ISceneObjectInstantiator;
class Picture;
struct ResourceConfig;

/// Shows a 3D object inside a window.
class UIPreview final : public Component {
public:
    explicit UIPreview(ISceneObjectInstantiator& instantiator) : _instantiator(instantiator) {}

    void Read(FieldReader& read) override;
    /// Replaces what it shows by a copy of the row's template. Without a row or a path it shows nothing.
    void Show(const ResourceConfig* resource);

private:
    ISceneObjectInstantiator& _instantiator;
    Handle<Picture> _image;
    Handle<Camera> _camera;
    /// In pixels, each way.
    int _renderTextureSize = 448;
};

} // namespace wardwell
