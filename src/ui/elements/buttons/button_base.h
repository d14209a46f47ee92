#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/controls/button.h"

namespace wardwell {

class AudioManager;
class Particles;

/// A button control that also tells when it is pressed and released.
class UIButton final : public Button {
public:
    Event<> OnDown, OnUp;

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
};

/// Gives the button control beside it one action, a sound and particles.
class UIButtonBase : public Component {
public:
    std::function<void()> OnClick;

    explicit UIButtonBase(AudioManager& audioManager) : _audioManager(audioManager) {}

    /// "clickSound" and "clickParticles".
    void Read(FieldReader& read) override;

    bool IsInteractable() const { return Control().Interactable(); }
    void SetInteractable(bool interactable) { Control().SetInteractable(interactable); }
    void SetVisibility(bool visible) { Object().SetActive(visible); }

protected:
    Button& Control() const { return Object().Require<Button>(); }
    void Click();
    void OnDestroy() override { OnClick = nullptr; }

private:
    AudioManager& _audioManager;
    std::string _clickSound = "ButtonPress";
    std::vector<Handle<Particles>> _clickParticles;
};

} // namespace wardwell
