/*
 * Keeps the sound and music switches as two independent flags, both unmuted at the start and
 * changed through their setters.
 */
#pragma once

#include "model/notifications/notification_sender.h"
#include "model/save/encodable.h"

namespace wardwell {

class IAudioEntityDecoder;
class INotificationCenterSender;

/// The two mute flags, which are saved with the game.
class AudioEntity final : public IEncodable, public NotificationSender {
public:
    explicit AudioEntity(INotificationCenterSender& notifications) : _notifications(notifications) {}

    bool SoundMuted() const { return _soundMuted; }
    void SetSoundMuted(bool muted);
    bool MusicMuted() const { return _musicMuted; }
    void SetMusicMuted(bool muted);

    void Encode(IEncoder& encoder) const override;
    void SetupFromDecoder(const IAudioEntityDecoder& decoder);

private:
    // Held by reference, so the notification center has to outlive this entity.
    INotificationCenterSender& _notifications;
    bool _soundMuted = false;
    bool _musicMuted = false;
};

} // namespace wardwell
