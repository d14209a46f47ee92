/*
 * Plays a sound on the audio source passed in; when that is null it logs an error naming the
 * device's object instead.
 */
#include "world/views/payment_effects.h"

#include "base/log.h"
#include "world/audio/audio_manager.h"

namespace wardwell {

void PlayDeviceSound(AudioManager& audioManager, std::string_view soundKey, const Component& device,
                     AudioSource* source) {
    if (source)
        audioManager.PlaySound(soundKey, *source);
    else
        Log::Error("Device " + device.Object().Name() + " does not have AudioSource!");
}

} // namespace wardwell
