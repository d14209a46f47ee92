#pragma once

#include <string>

#include "base/ordered_map.h"
#include "platform/audio_device.h"

namespace wardwell {

class AudioMixer;
struct IAudioConfig;

/// The loaded clips of the sound and music tables, which share one set of keys.
class AudioClipCache {
public:
    explicit AudioClipCache(AudioMixer& mixer) : _mixer(mixer) {}

    /// Fails when the key is taken.
    const AudioClipPtr& Preload(const IAudioConfig& config);
    /// Null when there is no clip at the row's path.
    const AudioClipPtr& GetResource(const IAudioConfig& config);

private:
    AudioMixer& _mixer;
    OrderedMap<std::string, AudioClipPtr> _clips;
};

} // namespace wardwell
