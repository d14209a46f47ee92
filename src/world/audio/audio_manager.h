#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/routine.h"
#include "world/audio/audio_clip_cache.h"

namespace wardwell {

class ApplicationLifecycleService;
class AudioEntity;
class AudioSource;
class IConfigManager;
class INotificationListenerFactory;
class ITimers;
class MainCameraAudioSources;
class NotificationListener;
struct MusicConfig;
struct SoundConfig;

/// The one way to make a sound: the interface's, the world's, and the music. An empty key or a null row plays nothing.
class AudioManager {
public:
    static constexpr float CrossFadeSeconds = 4;

    AudioManager(MainCameraAudioSources& mainCameraAudioSources, const IConfigManager& configManager,
                 ApplicationLifecycleService& applicationLifecycleService, AudioMixer& mixer,
                 wardwell::AudioEntity& audioEntity, INotificationListenerFactory& listenerFactory, ITimers& timers);
    ~AudioManager();

    void PlayUISound(std::string_view key) { PlayUISound(FindSound(key)); }
    void PlayUISound(const SoundConfig* config);
    /// Cuts off the other sounds of the interface first.
    void PlaySingleUISound(const SoundConfig* config);
    void StopUISounds();
    bool IsUISoundPlaying(const SoundConfig* config);

    void PlaySound(std::string_view key, AudioSource& source) { PlaySound(FindSound(key), source); }
    void PlaySound(const SoundConfig* config, AudioSource& source);

    /// Cross-fades from the music that is playing; to silence for null. The current track is left alone.
    void PlayMusic(const MusicConfig* config, bool loop);
    bool MusicIsPlaying() const;

    void MuteSound(bool mute);
    void MuteMusic(bool mute);
    wardwell::AudioEntity& AudioEntity() const { return _audioEntity; }

private:
    const SoundConfig* FindSound(std::string_view key) const;
    void ApplyMuteFlags();
    void StartMusic(AudioClipPtr clip, bool loop);
    Routine CrossFade(AudioClipPtr clip, bool loop);
    Routine ForgetWhenOver(AudioClipPtr clip);

    MainCameraAudioSources& _sources;
    const IConfigManager& _configManager;
    ApplicationLifecycleService& _routineHost;
    AudioMixer& _mixer;
    wardwell::AudioEntity& _audioEntity;
    std::unique_ptr<NotificationListener> _audioListener;
    AudioClipCache _clips;
    std::vector<AudioClipPtr> _playingUISounds;
    /// The track last asked for, which reaches the music source only halfway through a cross-fade.
    AudioClipPtr _track;
    RoutineHandle _crossFade;
};

} // namespace wardwell
