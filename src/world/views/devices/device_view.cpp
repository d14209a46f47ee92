/*
 * Dresses a device in its patient's look, tells its animators the time left and plays the money
 * burst. The illness effect is lent, not copied: it moves under the device's appearance root until
 * it is given back to the same unit.
 */
#include "world/views/devices/device_view.h"

#include "app/util/scene_object_instantiator.h"
#include "config/constants/constant_config.h"
#include "config/i_config_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/templates/template_fields.h"
#include "world/vfx/base_vfx_view.h"
#include "world/views/appearance/appearance_holder.h"
#include "world/views/payment_effects.h"
#include "world/views/units/unit_view.h"

namespace wardwell {

void DeviceView::Read(FieldReader& read) {
    read("animators", _animators)("patientAppearance", _patientAppearance)("audioSource", _audioSource);
}

void DeviceView::InheritPatientView(const UnitView& from) {
    if (!_patientAppearance) return;
    if (from.Appearance()) from.Appearance()->TransferTo(*_patientAppearance);
    const AppearanceConfig* config = _patientAppearance->Config();
    if (!from.IllnessVfxView() || !config || !config->Root()) return;
    _illnessVfxView = from.IllnessVfxView();
    _illnessVfxView->Object().SetParent(config->Root());
}

void DeviceView::ReturnIllnessVfx(const UnitView& to) {
    // Only the unit that owns the effect gets it back. The exchange clears the handle, so a second
    // call does nothing.
    if (_illnessVfxView && _illnessVfxView == to.IllnessVfxView())
        std::exchange(_illnessVfxView, nullptr)->Object().SetParent(&to.Object());
}

void DeviceView::HidePatient() {
    if (_patientAppearance) _patientAppearance->HideAll();
}

void DeviceView::SetTimeLeftMs(std::int64_t time) {
    constexpr std::int64_t step = 100;
    // Changes of less than 100 ms are dropped. With 1200 stored, 1150 is ignored, while 1100 is
    // stored and sent as 1.1. Stored values are whole steps, so the final 0 of a countdown still
    // gets through.
    if (std::max(time, _timeLeft) - step < std::min(time, _timeLeft)) return;
    _timeLeft = time / step * step;
    for (const auto& animator : _animators) animator->SetFloat("TimeLeft", static_cast<float>(_timeLeft) / 1000);
}

void DeviceView::ShowMoneyBurst() {
    _instantiator.Instantiate(MoneyBurstVfxPath, &Object());
    PlaySound(_configManager.Constant().TakeMoneySound);
}

void DeviceView::PlaySound(std::string_view key) {
    PlayDeviceSound(_audioManager, key, *this, _audioSource.Get());
}

} // namespace wardwell
