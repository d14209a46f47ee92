#pragma once

#include <cstdint>
#include <vector>

#include "world/views/abstract_entity_view.h"

namespace wardwell {

class Animator;
class AppearanceHolder;
class AudioManager;
class AudioSource;
class BaseVFXView;
class IConfigManager;
class ISceneObjectInstantiator;
class UnitView;

/// A place that serves one unit: it can wear the patient's look, move while it works, and burst with money.
class DeviceView : public AbstractEntityView {
public:
    DeviceView(const CameraService& camera, ISceneObjectInstantiator& instantiator, AudioManager& audioManager,
               const IConfigManager& configManager)
        : AbstractEntityView(camera),
          _instantiator(instantiator),
          _audioManager(audioManager),
          _configManager(configManager) {}
    void Read(FieldReader& read) override;

    bool AppearanceHolderAvailable() const { return static_cast<bool>(_patientAppearance); }
    /// Takes on the unit's look, and borrows the effect of its illness.
    void InheritPatientView(const UnitView& from);
    void ReturnIllnessVfx(const UnitView& to);
    void HidePatient();

    /// The animators hear of it in steps of a tenth of a second.
    void SetTimeLeftMs(std::int64_t time);

protected:
    void ShowMoneyBurst();
    void PlaySound(std::string_view key);

    std::vector<Handle<Animator>> _animators;

private:
    void Awake() override { HidePatient(); }

    ISceneObjectInstantiator& _instantiator;
    AudioManager& _audioManager;
    const IConfigManager& _configManager;
    Handle<AppearanceHolder> _patientAppearance;
    Handle<AudioSource> _audioSource;
    Handle<BaseVFXView> _illnessVfxView;
    std::int64_t _timeLeft = -100000;
};

/// A parking place. The parking draws its places itself, so nothing drives this view.
class ParkingDeviceView final : public DeviceView {
public:
    using DeviceView::DeviceView;

    void OnEntityClicked() override {}
};

} // namespace wardwell
