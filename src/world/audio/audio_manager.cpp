/*
 * Plays one-shot sounds and a single music track, with the clips coming from a cache that the
 * constructor fills. Interface sounds are listed while they last, and a routine per sound takes
 * its entry out again, which is how the class can tell what is playing. A music request either
 * starts at once or runs a cross-fade routine that swaps the clip in the middle. The mute flags
 * live in the audio entity; this class only copies them to the mixer and the music source.
 */
#include "world/audio/audio_manager.h"

#include <algorithm>

#include "app/lifecycle/application_lifecycle_service.h"
#include "app/util/notification_listener.h"
#include "app/util/timers.h"
#include "base/log.h"
#include "config/assets/resource_configs.h"
#include "config/i_config_manager.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "model/notifications/notifications.h"
#include "model/player/audio_entity.h"
#include "world/audio/main_camera_audio_sources.h"

namespace wardwell {

AudioManager::AudioManager(MainCameraAudioSources& mainCameraAudioSources, const IConfigManager& configManager,
                           ApplicationLifecycleService& applicationLifecycleService, AudioMixer& mixer,
                           wardwell::AudioEntity& audioEntity, INotificationListenerFactory& listenerFactory,
                           ITimers& timers)
    : _sources(mainCameraAudioSources),
      _configManager(configManager),
      _routineHost(applicationLifecycleService),
      _mixer(mixer),
      _audioEntity(audioEntity),
      _clips(mixer) {
    // Applying the flags copies the entity's present state, so it does no harm when this runs as
    // well as the direct call in MuteSound or MuteMusic.
    _audioListener = listenerFactory.CreateAndListen(&audioEntity, [this](const INotificationContainer& news) {
        if (news.First<NotificationChanged>()) ApplyMuteFlags();
    });
    // Both tables fill one cache and Preload fails on a taken key, so a sound and a music row must
    // not have the same key.
    for (const auto& sound : configManager.SoundTable().Values()) _clips.Preload(sound);
    for (const auto& music : configManager.MusicTable().Values()) _clips.Preload(music);
    // Without this first call the mixer would not learn the flags until something changed them.
    timers.WaitForSeconds(0, [this] { ApplyMuteFlags(); });
}

AudioManager::~AudioManager() = default;

const SoundConfig* AudioManager::FindSound(std::string_view key) const {
    if (key.empty()) return nullptr;
    const SoundConfig* config = _configManager.SoundTable().Find(key);
    if (!config) Log::Error("SoundConfig with key " + std::string(key) + " cannot be found!");
    return config;
}

void AudioManager::PlayUISound(const SoundConfig* config) {
    // A muted sound is dropped here and not listed, so IsUISoundPlaying stays false for it.
    if (!config || _audioEntity.SoundMuted()) return;
    const auto& clip = _clips.GetResource(*config);
    if (!clip) return;
    // Each play adds its own entry: a clip started twice is listed twice, and each routine removes
    // one.
    _playingUISounds.push_back(clip);
    _sources.UIAudioSource->PlayOneShot(clip);
    _routineHost.StartRoutine(ForgetWhenOver(clip));
}

// The clip is taken by value because the routine goes on after the caller has returned.
Routine AudioManager::ForgetWhenOver(AudioClipPtr clip) {
    co_await Seconds{clip->Length()};
    // StopUISounds may have emptied the list during the wait, so the entry can be gone by now.
    if (const auto listed = std::ranges::find(_playingUISounds, clip); listed != _playingUISounds.end())
        _playingUISounds.erase(listed);
}

void AudioManager::PlaySingleUISound(const SoundConfig* config) {
    StopUISounds();
    PlayUISound(config);
}

void AudioManager::StopUISounds() {
    _sources.UIAudioSource->Stop();
    _playingUISounds.clear();
}

bool AudioManager::IsUISoundPlaying(const SoundConfig* config) {
    // A null clip is never listed, so a row without a clip gives false.
    return config && std::ranges::count(_playingUISounds, _clips.GetResource(*config)) > 0;
}

void AudioManager::PlaySound(const SoundConfig* config, AudioSource& source) {
    // These sounds are not listed, so StopUISounds and IsUISoundPlaying take no account of them.
    if (config) source.PlayOneShot(_clips.GetResource(*config));
}

void AudioManager::PlayMusic(const MusicConfig* config, bool loop) {
    const AudioClipPtr clip = config ? _clips.GetResource(*config) : nullptr;
    // During a fade the new track is already in _track, so asking for it again does not restart
    // the fade. Null gets past this test.
    if (clip && clip == _track) return;
    _track = clip;
    // The old fade has to end first, or two routines would set the volume of the same source.
    _crossFade.Stop();
    if (MusicIsPlaying())
        _crossFade = _routineHost.StartRoutine(CrossFade(clip, loop));
    else
        StartMusic(clip, loop);
}

void AudioManager::StartMusic(AudioClipPtr clip, bool loop) {
    auto& source = *_sources.MusicAudioSource;
    source.Stop();
    // A fade that was stopped halfway may have left the volume low, so it is reset even when no
    // new clip follows.
    source.SetVolume(1);
    if (!clip) return;
    source.SetClip(std::move(clip));
    source.SetLoop(loop);
    source.SetMuted(_audioEntity.MusicMuted());
    source.Play();
}

// The volume falls to 0 in the first half, the clip changes, and the volume rises in the second.
// With 4 seconds in all, it is 1 - 0.5 = 0.5 after one second and 1.5 - 1 = 0.5 after three.
Routine AudioManager::CrossFade(AudioClipPtr clip, bool loop) {
    constexpr float half = CrossFadeSeconds / 2;
    float elapsed = 0;
    const auto step = [&] {
        elapsed += _routineHost.Time().Delta;
        return elapsed / half;
    };
    while (elapsed < half) {
        _sources.MusicAudioSource->SetVolume(std::clamp(1 - step(), 0.f, 1.f));
        co_await EndOfFrame{};
    }
    StartMusic(clip, loop);
    // StartMusic has just set full volume; the first pass lowers it before the routine yields. For
    // a null clip there is nothing to fade in.
    while (clip && elapsed < CrossFadeSeconds) {
        _sources.MusicAudioSource->SetVolume(std::clamp(step() - 1, 0.f, 1.f));
        co_await EndOfFrame{};
    }
}

bool AudioManager::MusicIsPlaying() const {
    return _sources.MusicAudioSource->Clip() && _sources.MusicAudioSource->IsPlaying();
}

void AudioManager::MuteSound(bool mute) {
    _audioEntity.SetSoundMuted(mute);
    ApplyMuteFlags();
}

void AudioManager::MuteMusic(bool mute) {
    _audioEntity.SetMusicMuted(mute);
    ApplyMuteFlags();
}

void AudioManager::ApplyMuteFlags() {
    const auto apply = [this](std::string_view parameter, bool muted) {
        // Unmuting clears the parameter instead of writing a level, so no earlier loudness has to
        // be remembered here.
        if (muted)
            _mixer.SetParameter(parameter, AudioMixer::SilentDecibels);
        else
            _mixer.ClearParameter(parameter);
    };
    apply(AudioMixer::SoundVolume, _audioEntity.SoundMuted());
    apply(AudioMixer::MusicVolume, _audioEntity.MusicMuted());
    _sources.MusicAudioSource->SetMuted(_audioEntity.MusicMuted());
}

} // namespace wardwell
