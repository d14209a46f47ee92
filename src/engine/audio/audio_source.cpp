/*
 * Plays clips as voices of the audio device and remembers them, so that a change of volume,
 * muting, group or mixer reaches sounds already playing. `Play` and `PlayOneShot` both go through
 * `StartVoice`, and `ApplyGain` renews the gain of every remembered voice.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "base/error.h"
#include "base/field_reader.h"

namespace wardwell {

void AudioSource::Read(FieldReader& read) {
    std::string group = "sound";
    read("group", group)("volume", _volume);
    if (group != "sound" && group != "music") throw JsonError(R"(group: expected "sound" or "music")");
    _group = group == "music" ? AudioGroup::Music : AudioGroup::Sound;
}

void AudioSource::SetGroup(AudioGroup group) {
    _group = group;
    ApplyGain();
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volume) {
    StartVoice(clip, volume, false);
}

void AudioSource::Play() {
    // Ends only the earlier run of its own clip; one-shots play on.
    _device.Stop(_clipVoice);
    _clipVoice = StartVoice(_clip, 1, _loop);
}

void AudioSource::Stop() {
    for (const auto& voice : _voices) _device.Stop(voice.Id);
    _voices.clear();
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(_voices, [&](const Voice& voice) { return _device.IsPlaying(voice.Id); });
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyGain();
}

void AudioSource::SetMuted(bool muted) {
    _muted = muted;
    ApplyGain();
}

VoiceId AudioSource::StartVoice(const AudioClipPtr& clip, float volume, bool loop) {
    if (!clip || !Running()) return VoiceId::None;
    // Subscribes once, with the first voice; before that there is nothing to adjust.
    if (!_mixerChanges) _mixerChanges = _mixer.VolumesChanged.Subscribe([this] { ApplyGain(); });
    // Drops finished voices, or the list would grow with every one-shot.
    std::erase_if(_voices, [&](const Voice& voice) { return !_device.IsPlaying(voice.Id); });
    // Keeps the voice's own volume without the source's gain, so `ApplyGain` can start afresh: 0.5
    // at a gain of 0.4 plays at 0.2.
    return _voices.emplace_back(Voice{_device.Play(clip, volume * Gain(), loop), volume}).Id;
}

float AudioSource::Gain() const {
    return _muted ? 0 : _volume * _mixer.Gain(_group);
}

void AudioSource::ApplyGain() {
    for (const auto& voice : _voices) _device.SetGain(voice.Id, voice.Volume * Gain());
}

} // namespace wardwell
