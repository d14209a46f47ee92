#pragma once

#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

namespace wardwell {

/// Plays one clip of its own and any number of one-shots over it. It falls silent when it stops running.
class AudioSource final : public Component {
public:
    AudioSource(AudioMixer& mixer, IAudioDevice& device) : _mixer(mixer), _device(device) {}

    /// "group": "sound" (the default) or "music"; "volume": 0 to 1.
    void Read(FieldReader& read) override;
    void SetGroup(AudioGroup group);

    /// A null clip plays nothing.
    void PlayOneShot(const AudioClipPtr& clip, float volume = 1);

    const AudioClipPtr& Clip() const { return _clip; }
    /// The clip and the loop flag take effect at the next `Play`.
    void SetClip(AudioClipPtr clip) { _clip = std::move(clip); }
    void SetLoop(bool loop) { _loop = loop; }
    /// Starts its own clip from the beginning.
    void Play();
    /// Stops the one-shots too.
    void Stop();
    bool IsPlaying() const;

    float Volume() const { return _volume; }
    void SetVolume(float volume);
    bool Muted() const { return _muted; }
    void SetMuted(bool muted);

private:
    struct Voice {
        VoiceId Id;
        float Volume;
    };

    void OnDisable() override { Stop(); }
    VoiceId StartVoice(const AudioClipPtr& clip, float volume, bool loop);
    float Gain() const;
    void ApplyGain();

    AudioMixer& _mixer;
    IAudioDevice& _device;
    Subscription _mixerChanges;
    std::vector<Voice> _voices;
    AudioClipPtr _clip;
    VoiceId _clipVoice = VoiceId::None;
    AudioGroup _group = AudioGroup::Sound;
    float _volume = 1;
    bool _loop = false;
    bool _muted = false;
};

} // namespace wardwell
