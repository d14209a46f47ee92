/*
 * Loads the clip for a config row and files it under the row's key, so that later requests for
 * that key get the stored clip.
 */
#include "world/audio/audio_clip_cache.h"

#include "config/assets/resource_configs.h"
#include "engine/audio/audio_mixer.h"

namespace wardwell {

const AudioClipPtr& AudioClipCache::Preload(const IAudioConfig& config) {
    return _clips.Add(config.Key, _mixer.LoadClip(config.ResourcePath));
}

const AudioClipPtr& AudioClipCache::GetResource(const IAudioConfig& config) {
    const AudioClipPtr* cached = _clips.Find(config.Key);
    // A stored null counts as found too, so a path without a clip is not tried again on the next
    // request.
    return cached ? *cached : Preload(config);
}

} // namespace wardwell
