#pragma once

#include "engine/scene/component.h"

namespace wardwell {

class CameraService;

/// Turns its object the way that the camera faces.
class CanvasLookAtCamera final : public Component {
public:
    explicit CanvasLookAtCamera(const CameraService& cameraService) : _cameraService(cameraService) {}
    void Read(FieldReader& read) override;

private:
    void Start() override;
    void Update() override;

    const CameraService& _cameraService;
    bool _lookAtUpdate = false;
};

/// Does nothing while there is no camera.
void FaceAlongCamera(SceneObject& object, const CameraService& cameraService);

} // namespace wardwell
