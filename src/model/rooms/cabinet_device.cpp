/*
 * Handles the player's tap on an occupied device by making its treatment due at once. The patient
 * is not released here: the cabinet's next Tick finds the passed due time and does that.
 */
#include "model/rooms/cabinet_device.h"

#include "model/clock/clock.h"
#include "model/rooms/cabinet_entity.h"
#include "model/units/unit_entity.h"

namespace wardwell {

void CabinetDevice::DeviceClicked() {
    const auto cabinet = CabinetEntity();
    if (IsFree() || !cabinet) return;
    const auto* mechanic = cabinet->Type().DeviceMechanic.As<DeviceMechanicClickOnUnitConfig>();
    if (!mechanic) return;

    // The index runs on from patient to patient, so with 3 sounds the taps play 0, 1, 2, 0. The
    // empty check also guards the modulo against a division by zero.
    if (const auto& sounds = mechanic->OnUnitReleaseSounds; !sounds.empty())
        UnitEntity()->SetTriggerUnitSoundKey(sounds[_curUnitSoundIndex++ % sounds.size()]);
    // The new due time must be set before the cabinet is told, because that call makes the game
    // work out anew when something is due.
    SetDoneAt(_clock.NowTicks());
    cabinet->OnDeviceClicked();
}

std::shared_ptr<CabinetDevice> CabinetDeviceFactory::Create(int deviceIndex, std::weak_ptr<CabinetEntity> cabinet,
                                                            const IClock& clock) const {
    return std::make_shared<CabinetDevice>(deviceIndex, std::move(cabinet), clock);
}

} // namespace wardwell
