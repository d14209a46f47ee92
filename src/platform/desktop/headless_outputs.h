#pragma once

#include <string>
#include <vector>

#include "platform/audio_device.h"
#include "platform/device.h"
#include "platform/display.h"
#include "platform/time_source.h"

// What stands in for the screen, the loudspeaker and the browser when there are none.
namespace wardwell {

/// A display that has a size, for layout, and nothing to draw on.
class HeadlessDisplay final : public IDisplay {
public:
    explicit HeadlessDisplay(PixelSize size) : _size(size) {}

    PixelSize Size() const override { return _size; }
    SafeAreaInsets SafeArea() const override { return _safeArea; }
    float Dpi() const override { return 0; }
    bool HasGraphics() const override { return false; }
    int RefreshRate() const override { return 0; }
    bool SetSwapInterval(int) override { return false; }
    void Present() override {}
    void SaveScreenshot(const std::filesystem::path& file) override;

    void Resize(PixelSize size, SafeAreaInsets safeArea = {});

private:
    PixelSize _size;
    SafeAreaInsets _safeArea;
};

/// Keeps the books of a sound device, so that the game behaves the same without one.
class SilentAudioDevice final : public IAudioDevice {
public:
    struct Voice {
        VoiceId Id;
        AudioClipPtr Clip;
        float Gain;
        bool Loop;
        double StartedAt;
    };

    explicit SilentAudioDevice(const ITimeSource& time);

    AudioClipPtr Decode(const std::string& name, std::string_view wavBytes) override;
    VoiceId Play(const AudioClipPtr& clip, float gain, bool loop) override;
    void SetGain(VoiceId voice, float gain) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetPaused(bool paused) override;

    /// What would be heard now, oldest first.
    std::vector<Voice> Playing() const;

private:
    bool HasEnded(const Voice& voice) const;

    Stopwatch _playTime;
    std::vector<Voice> _voices;
    std::uint64_t _lastVoice = 0;
};

/// Logs a link and opens nothing.
class HeadlessUrlOpener final : public IUrlOpener {
public:
    void OpenUrl(const std::string& url) override;
    const std::vector<std::string>& Opened() const { return _opened; }

private:
    std::vector<std::string> _opened;
};

} // namespace wardwell
