#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace wardwell {

class IAnalyticsService;
class IConfigManager;
class IHostDevice;
class IPromptWindows;
class ISettingsStore;
class ITimeSource;
struct RateUsConstantsConfig;

/// Decides when the player may be asked for a rating, and records the answer.
class RateUsService {
public:
    static constexpr std::string_view CooldownKey = "RateUsCooldown";

    RateUsService(const IConfigManager& configManager, IPromptWindows& windows, IAnalyticsService& analytics,
                  ISettingsStore& settings, const IHostDevice& device, const ITimeSource& time);

    void Start();
    void Dispose() { Save(); }

    void TryShowPopup(std::string showReason);

private:
    /// The unit of the stored time, which counts from the first day of the year 1.
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

    static std::string DurationText(Ticks duration);

    Ticks Now() const;
    void Load();
    void Save();
    void StartCooldown(int seconds);
    void RecordAnswer(std::string result, int cooldownSeconds);

    const RateUsConstantsConfig& _constants;
    IPromptWindows& _windows;
    IAnalyticsService& _analytics;
    ISettingsStore& _settings;
    const IHostDevice& _device;
    const ITimeSource& _time;
    Ticks _nextAllowedAt{0};
    std::string _appVersion = "0.0";
    std::string _showReason;
};

} // namespace wardwell
