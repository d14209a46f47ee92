#pragma once

#include "engine/pointer/pointer.h"
#include "engine/scene/component.h"

namespace wardwell {

class CameraService;

/// Something in the world that the player can tap.
class AbstractEntityView : public Component, public IPressHandler {
public:
    explicit AbstractEntityView(const CameraService& camera) : _camera(camera) {}

    /// A pointer that strayed from its press, or that panned the camera, taps nothing.
    void OnPointerClick(const Pointer& pointer) override;
    virtual void OnEntityClicked() = 0;

private:
    const CameraService& _camera;
};

} // namespace wardwell
