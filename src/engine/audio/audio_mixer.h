#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/event.h"
#include "platform/audio_device.h"

namespace wardwell {

class IResources;

enum class AudioGroup { Sound, Music };

/// Loads clips, and holds the volume of the two groups that every audio source plays through.
class AudioMixer {
public:
    static constexpr std::string_view SoundVolume = "SoundVolume";
    static constexpr std::string_view MusicVolume = "MusicVolume";
    static constexpr float SilentDecibels = -80;

    Event<> VolumesChanged;

    AudioMixer(IAudioDevice& device, const IResources& resources) : _device(device), _resources(resources) {}

    /// Null when there is no sound at that resource path; an error naming it when it is broken.
    AudioClipPtr LoadClip(const std::string& path);

    void SetParameter(std::string_view name, float decibels);
    /// Back to full volume.
    void ClearParameter(std::string_view name) { SetParameter(name, 0); }
    float Gain(AudioGroup group) const { return _gains[static_cast<std::size_t>(group)]; }

private:
    IAudioDevice& _device;
    const IResources& _resources;
    std::array<float, 2> _gains{1, 1};
};

} // namespace wardwell
