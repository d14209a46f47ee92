/*
 * Builds a resource's prefab on the stage that a camera looks at, and shows the camera's render
 * texture in an image. Show replaces the stage's content, and DrawAhead does nothing until a first
 * prefab has given the camera a target.
 */
#include "ui/elements/display/preview.h"

#include "app/util/scene_object_instantiator.h"
#include "config/assets/resource_configs.h"
#include "engine/canvas/picture.h"
#include "engine/templates/template_fields.h"
#include "engine/world/camera.h"
#include "engine/world/render_texture.h"
#include "engine/world/world.h"
#include "engine/world/world_renderer.h"

namespace wardwell {

void UIPreview::Read(FieldReader& read) {
    read("image", _image)("camera", _camera)("renderTextureSize", _renderTextureSize);
}

void UIPreview::Show(const ResourceConfig* resource) {
    SceneObject& stage = Required(_camera->Subject(), "The subject of a preview's camera");
    stage.DestroyChildren();
    // Cleared before the check below, so a null resource or one without a prefab leaves the image
    // without a texture.
    _image->SetTexture(nullptr);
    if (!resource || resource->PrefabPath.empty()) return;

    _instantiator.Instantiate(resource, &stage).SetLayer(Layer::UiPreview, /*includeChildren=*/true);
    // Made for the first prefab and kept for later ones, so the size is used just once.
    if (!_camera->Target())
        _camera->SetTarget(std::make_shared<RenderTexture>(glm::ivec2(_renderTextureSize), _world.Surfaces()));
    _image->SetTexture(_camera->Target());
}

void UIPreview::DrawAhead(WorldRenderer& renderer) {
    if (!_camera->Target()) return;
    _camera->Target()->Sample();
    renderer.DrawPreviewAhead(*_camera);
}

} // namespace wardwell
