/*
 * Replaces screen, sound and browser in runs that have none. The audio part does real work: it
 * decodes a sound to learn its length, then decides from a stopwatch whether each voice would
 * still be heard. A screenshot is refused with an error, and links are recorded and logged.
 */
#include "platform/desktop/headless_outputs.h"

#include <SDL.h>

#include <algorithm>

#include "base/error.h"
#include "base/format.h"
#include "base/log.h"

namespace wardwell {

void HeadlessDisplay::SaveScreenshot(const std::filesystem::path& file) {
    throw Error(Format("Cannot write the screenshot '{0}': nothing is drawn in this run", file.string()));
}

void HeadlessDisplay::Resize(PixelSize size, SafeAreaInsets safeArea) {
    _size = size;
    _safeArea = safeArea;
}

SilentAudioDevice::SilentAudioDevice(const ITimeSource& time) : _playTime(time) {
    _playTime.Start();
}

AudioClipPtr SilentAudioDevice::Decode(const std::string& name, std::string_view wavBytes) {
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 size = 0;
    auto* source = SDL_RWFromConstMem(wavBytes.data(), static_cast<int>(wavBytes.size()));
    // SDL_TRUE makes SDL close the source itself, on failure too.
    if (!SDL_LoadWAV_RW(source, SDL_TRUE, &format, &samples, &size))
        throw Error(Format("Cannot read the sound '{0}': {1}", name, SDL_GetError()));
    SDL_FreeWAV(samples);
    // At 44100 Hz with two channels of 16 bits this is 176400, so 352800 bytes of samples last 2
    // seconds.
    const float bytesPerSecond =
        static_cast<float>(format.freq) * format.channels * SDL_AUDIO_BITSIZE(format.format) / 8;
    return std::make_shared<AudioClip>(name, static_cast<float>(size) / bytesPerSecond);
}

VoiceId SilentAudioDevice::Play(const AudioClipPtr& clip, float gain, bool loop) {
    // Voices that ran out are cleared away only here, so one may linger in the list until the next
    // Play. That is why IsPlaying and Playing test HasEnded again. Appending at the back keeps the
    // oldest first.
    std::erase_if(_voices, [&](const Voice& voice) { return HasEnded(voice); });
    return _voices.emplace_back(Voice{VoiceId{++_lastVoice}, clip, gain, loop, _playTime.ElapsedSeconds()}).Id;
}

void SilentAudioDevice::SetGain(VoiceId voice, float gain) {
    if (const auto found = std::ranges::find(_voices, voice, &Voice::Id); found != _voices.end()) found->Gain = gain;
}

void SilentAudioDevice::Stop(VoiceId voice) {
    std::erase_if(_voices, [&](const Voice& other) { return other.Id == voice; });
}

bool SilentAudioDevice::IsPlaying(VoiceId voice) const {
    const auto found = std::ranges::find(_voices, voice, &Voice::Id);
    return found != _voices.end() && !HasEnded(*found);
}

void SilentAudioDevice::SetPaused(bool paused) {
    // Pausing touches no voice. Their ends are measured on this stopwatch, so stopping it holds
    // them all back.
    paused ? _playTime.Stop() : _playTime.Start();
}

std::vector<SilentAudioDevice::Voice> SilentAudioDevice::Playing() const {
    auto playing = _voices;
    std::erase_if(playing, [&](const Voice& voice) { return HasEnded(voice); });
    return playing;
}

bool SilentAudioDevice::HasEnded(const Voice& voice) const {
    // A one-shot of 2 seconds begun at 5 counts as ended from 7 on. A loop does not end by itself
    // and stays until Stop.
    return !voice.Loop && _playTime.ElapsedSeconds() - voice.StartedAt >= voice.Clip->Length();
}

void HeadlessUrlOpener::OpenUrl(const std::string& url) {
    _opened.push_back(url);
    Log::Info(Format("Not opened in a headless run: {0}", url));
}

} // namespace wardwell
