#pragma once

#include "engine/audio/audio_source.h"
#include "engine/templates/template_fields.h"

namespace wardwell {

/// The two audio sources that belong to no object in the world.
class MainCameraAudioSources final : public Component {
public:
    Handle<AudioSource> UIAudioSource;
    Handle<AudioSource> MusicAudioSource;

    void Read(FieldReader& read) override {
        read("uiAudioSource", UIAudioSource)("musicAudioSource", MusicAudioSource);
    }
};

} // namespace wardwell
