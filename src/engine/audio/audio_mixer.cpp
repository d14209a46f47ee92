/*
 * Loads clips through the resources and the audio device, and turns decibels into the linear gains
 * that audio sources multiply into their voices.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>

#include "base/error.h"
#include "base/format.h"
#include "platform/resources.h"

namespace wardwell {

AudioClipPtr AudioMixer::LoadClip(const std::string& path) {
    const auto bytes = _resources.Read(path, ".wav");
    return bytes ? _device.Decode(path, *bytes) : nullptr;
}

void AudioMixer::SetParameter(std::string_view name, float decibels) {
    if (name != SoundVolume && name != MusicVolume)
        throw ArgumentError(Format("The mixer has no parameter '{0}'", name));
    const auto group = name == SoundVolume ? AudioGroup::Sound : AudioGroup::Music;
    // -20 decibels give 10^-1 = 0.1, and 0 gives 1. From `SilentDecibels` down the gain is exactly
    // 0.
    _gains[static_cast<std::size_t>(group)] = decibels <= SilentDecibels ? 0 : std::pow(10.0f, decibels / 20);
    VolumesChanged.Invoke();
}

} // namespace wardwell
