/*
 * Declares a sound device whose voices each occupy one mixer channel. The constructor is private
 * and may leave the device unopened, so TryOpen is the way in and passes on only a device that did
 * open.
 */
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "platform/audio_device.h"
#include "platform/desktop/sdl_subsystem.h"

namespace wardwell {

/// Sound through SDL_mixer, one channel to a voice.
class SdlAudioDevice final : public IAudioDevice {
public:
    /// Null when the machine has no sound.
    static std::unique_ptr<SdlAudioDevice> TryOpen();
    ~SdlAudioDevice() override;

    AudioClipPtr Decode(const std::string& name, std::string_view wavBytes) override;
    VoiceId Play(const AudioClipPtr& clip, float gain, bool loop) override;
    void SetGain(VoiceId voice, float gain) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetPaused(bool paused) override;

private:
    // The last sound started on a channel. It stays here after the sound ends, until the next one
    // replaces it.
    struct Channel {
        VoiceId Voice = VoiceId::None;
        AudioClipPtr Clip;
    };

    SdlAudioDevice();
    std::optional<int> ChannelOf(VoiceId voice) const;

    // Ends after the destructor's body, and so after the mixer is closed.
    SdlSubsystem _audio;
    bool _open = false;
    // The index is the mixer's channel number, and the size sets how many channels are allocated.
    std::array<Channel, 32> _channels;
    // Only counts up, so an old id cannot come to mean a newer sound.
    std::uint64_t _lastVoice = 0;
};

} // namespace wardwell
