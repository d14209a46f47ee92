#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace wardwell {

class AudioManager;
class AudioSource;

inline constexpr std::string_view MoneyBurstVfxPath = "VFX/VFXMoneyBurst";

/// Plays a sound where a device or the pharmacy stands. One that has no source of its own is logged.
void PlayDeviceSound(AudioManager& audioManager, std::string_view soundKey, const Component& device,
                     AudioSource* source);

} // namespace wardwell
