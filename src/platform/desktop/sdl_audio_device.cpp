/*
 * Plays sounds on a fixed set of mixer channels. Decode converts a WAV into a chunk of the mixer's
 * format, Play puts it on the first idle channel under a new id, and the other calls turn that id
 * back into a channel through ChannelOf. Once a channel is reused, its former id is no longer
 * found, and late calls with it do nothing.
 */
#include "platform/desktop/sdl_audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "base/error.h"
#include "base/format.h"

namespace wardwell {

namespace {

constexpr int MixerRate = 44100;
// 44100 samples of two channels and two bytes make 176400. It must match what Mix_OpenAudioDevice
// is asked for below, where the final 0 forbids the device to change the format.
constexpr int MixerBytesPerSecond = MixerRate * 2 * sizeof(std::int16_t);
/// Kept from one-shots, so that a busy moment never costs the music.
constexpr int LoopOnlyChannels = 2;

struct MixerClip final : AudioClip {
    // The mixer has already converted the chunk to its own format, so the length follows from the
    // mixer's rate and not from that of the WAV.
    MixerClip(const std::string& name, Mix_Chunk* chunk)
        : AudioClip(name, static_cast<float>(chunk->alen) / MixerBytesPerSecond), Chunk(chunk, Mix_FreeChunk) {}

    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> Chunk;
};

int MixerVolume(float gain) {
    // Half gain gives 64 of 128, and values outside 0 to 1 are clamped.
    return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::TryOpen() {
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice);
    // When opening failed, the half-made device is destroyed on return, which also ends the audio
    // subsystem if that had started.
    return device->_open ? std::move(device) : nullptr;
}

SdlAudioDevice::SdlAudioDevice() : _audio(SDL_INIT_AUDIO) {
    const DriverChatterMute mute;
    _open = _audio.IsRunning() && Mix_OpenAudioDevice(MixerRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) == 0;
    if (_open) Mix_AllocateChannels(static_cast<int>(_channels.size()));
}

SdlAudioDevice::~SdlAudioDevice() {
    // Releases the clips while the mixer is still open, because freeing a chunk looks at the
    // mixer's channels.
    _channels = {};
    if (_open) Mix_CloseAudio();
}

AudioClipPtr SdlAudioDevice::Decode(const std::string& name, std::string_view wavBytes) {
    auto* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wavBytes.data(), static_cast<int>(wavBytes.size())), SDL_TRUE);
    if (!chunk) throw Error(Format("Cannot read the sound '{0}': {1}", name, SDL_GetError()));
    return std::make_shared<MixerClip>(name, chunk);
}

VoiceId SdlAudioDevice::Play(const AudioClipPtr& clip, float gain, bool loop) {
    // Loops search from channel 0 and one-shots from 2, so at most 30 of the 32 channels go to
    // one-shots. With no idle channel the result is None.
    for (int channel = loop ? 0 : LoopOnlyChannels; channel < std::ssize(_channels); ++channel) {
        // A paused channel still counts as playing, so a pause does not give it away.
        if (Mix_Playing(channel)) continue;
        // The volume belongs to the channel and remains from its last sound, so it is set before
        // the new one starts.
        Mix_Volume(channel, MixerVolume(gain));
        if (Mix_PlayChannel(channel, dynamic_cast<const MixerClip&>(*clip).Chunk.get(), loop ? -1 : 0) < 0) break;
        // Holding the clip keeps its chunk alive while the mixer reads it. The clip released here
        // had already finished.
        _channels[channel] = {VoiceId{++_lastVoice}, clip};
        return _channels[channel].Voice;
    }
    return VoiceId::None;
}

void SdlAudioDevice::SetGain(VoiceId voice, float gain) {
    if (const auto channel = ChannelOf(voice)) Mix_Volume(*channel, MixerVolume(gain));
}

void SdlAudioDevice::Stop(VoiceId voice) {
    if (const auto channel = ChannelOf(voice)) Mix_HaltChannel(*channel);
}

bool SdlAudioDevice::IsPlaying(VoiceId voice) const {
    const auto channel = ChannelOf(voice);
    return channel && Mix_Playing(*channel);
}

void SdlAudioDevice::SetPaused(bool paused) {
    constexpr int AllChannels = -1;
    paused ? Mix_Pause(AllChannels) : Mix_Resume(AllChannels);
}

std::optional<int> SdlAudioDevice::ChannelOf(VoiceId voice) const {
    const auto found = std::ranges::find(_channels, voice, &Channel::Voice);
    // Channels that were not used yet hold None, so a search for None would otherwise find one of
    // them.
    if (voice == VoiceId::None || found == _channels.end()) return std::nullopt;
    return static_cast<int>(found - _channels.begin());
}

} // namespace wardwell
