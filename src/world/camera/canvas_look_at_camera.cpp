/*
 * Turns an object to the camera's viewing direction once at Start, and again in each Update if the
 * template asks for it.
 */
#include "world/camera/canvas_look_at_camera.h"

#include "base/field_reader.h"
#include "engine/world/camera.h"
#include "world/camera/camera_service.h"

namespace wardwell {

void CanvasLookAtCamera::Read(FieldReader& read) {
    read("lookAtUpdate", _lookAtUpdate);
}

void CanvasLookAtCamera::Start() {
    FaceAlongCamera(Object(), _cameraService);
}

void CanvasLookAtCamera::Update() {
    if (_lookAtUpdate) FaceAlongCamera(Object(), _cameraService);
}

void FaceAlongCamera(SceneObject& object, const CameraService& cameraService) {
    // It takes the camera's direction, not the line from the object to the camera, so objects in
    // different places end up parallel.
    if (const Camera* camera = cameraService.Camera()) object.SetRotation(LookRotation(camera->Forward()));
}

} // namespace wardwell
