#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace wardwell {

/// A decoded sound.
class AudioClip {
public:
    AudioClip(std::string name, float length) : _name(std::move(name)), _length(length) {}
    virtual ~AudioClip() = default;

    /// Its resource path.
    const std::string& Name() const { return _name; }
    /// In seconds.
    float Length() const { return _length; }

private:
    std::string _name;
    float _length;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// One playing of a clip. Ids are never reused, and `None` is never playing.
enum class VoiceId : std::uint64_t { None };

/// The loudspeaker. Gains are linear, from 0 to 1.
class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;

    /// Throws an error with the name in it when the bytes are no WAV file.
    virtual AudioClipPtr Decode(const std::string& name, std::string_view wavBytes) = 0;
    /// Gives `VoiceId::None` when too many sounds play already.
    virtual VoiceId Play(const AudioClipPtr& clip, float gain, bool loop) = 0;
    virtual void SetGain(VoiceId voice, float gain) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    /// Holds every voice while the app is in the background.
    virtual void SetPaused(bool paused) = 0;
};

} // namespace wardwell
