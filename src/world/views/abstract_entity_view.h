#pragma once

#include "engine/pointer/pointer.h"
#include "engine/scene/component.h"

namespace wardwell {

class Input;

/// Something in the world that the player can tap.
class AbstractEntityView : public Component, public IPressHandler {
public:
    explicit AbstractEntityView(const Input& input) : _input(input) {}

    /// A pointer that strayed from its press was panning the camera, and taps nothing.
    void OnPointerClick(const Pointer& pointer) override;
    virtual void OnEntityClicked() = 0;

protected:
    const Input& _input;
};

} // namespace wardwell
