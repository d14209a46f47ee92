/*
 * Keeps the two mute switches, saves them, and posts a change on every set, even when the value
 * stays the same.
 */
#include "model/player/audio_entity.h"

#include "model/notifications/notifications.h"
#include "model/save/decoders/player_decoders.h"
#include "model/save/encoder.h"

namespace wardwell {

void AudioEntity::SetSoundMuted(bool muted) {
    _soundMuted = muted;
    _notifications.Post<NotificationChanged>(*this);
}

void AudioEntity::SetMusicMuted(bool muted) {
    _musicMuted = muted;
    _notifications.Post<NotificationChanged>(*this);
}

void AudioEntity::Encode(IEncoder& encoder) const {
    encoder.Encode("SoundMuted", _soundMuted);
    encoder.Encode("MusicMuted", _musicMuted);
}

// Goes through the setters, so loading posts twice, the first time before the music switch is
// restored.
void AudioEntity::SetupFromDecoder(const IAudioEntityDecoder& decoder) {
    SetSoundMuted(decoder.DecodeSoundMuted());
    SetMusicMuted(decoder.DecodeMusicMuted());
}

} // namespace wardwell
