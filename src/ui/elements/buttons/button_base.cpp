/*
 * Adds press and release events to the engine's button, and gives a click its sound, particles and
 * action, in that order. Sound and particles play even when no action is set.
 */
#include "ui/elements/buttons/button_base.h"

#include "engine/particles/particles.h"
#include "engine/templates/template_fields.h"
#include "world/audio/audio_manager.h"

namespace wardwell {

void UIButton::OnPointerDown(const Pointer& pointer) {
    Button::OnPointerDown(pointer);
    OnDown.Invoke();
}

void UIButton::OnPointerUp(const Pointer& pointer) {
    Button::OnPointerUp(pointer);
    OnUp.Invoke();
}

void UIButtonBase::Read(FieldReader& read) {
    read("clickSound", _clickSound)("clickParticles", _clickParticles);
}

void UIButtonBase::Click() {
    _audioManager.PlayUISound(_clickSound);
    for (const auto& particles : _clickParticles) {
        // Stopping first makes a quick second click restart the effect.
        particles->Stop();
        particles->Play();
    }
    // A copy, since the action may replace itself or destroy the button.
    if (const auto action = OnClick) action();
}

} // namespace wardwell
