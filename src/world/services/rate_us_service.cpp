/*
 * Guards the rating popup with a cooldown that is kept in the settings store together with the app
 * version. Start loads the pair and lifts the cooldown when the version has changed; TryShowPopup
 * checks the time and the connection, then starts a cooldown before showing the window. Both
 * answers lead to RecordAnswer, which sets a cooldown of its own and sends the event.
 */
#include "world/services/rate_us_service.h"

#include <fmt/format.h>

#include "base/json.h"
#include "base/log.h"
#include "config/constants/service_configs.h"
#include "config/i_config_manager.h"
#include "model/services/analytics_service.h"
#include "platform/application.h"
#include "platform/device.h"
#include "platform/settings_store.h"
#include "platform/time_source.h"
#include "world/services/prompt_windows.h"

namespace wardwell {

RateUsService::RateUsService(const IConfigManager& configManager, IPromptWindows& windows, IAnalyticsService& analytics,
                             ISettingsStore& settings, const IHostDevice& device, const ITimeSource& time)
    : _constants(configManager.RateUsConstants()),
      _windows(windows),
      _analytics(analytics),
      _settings(settings),
      _device(device),
      _time(time) {}

void RateUsService::Start() {
    Load();
    if (_appVersion == Application::Version()) return;
    _appVersion = Application::Version();
    // Zero seconds allows the popup from now on. The call also saves the new version, so the next
    // start with it keeps the stored cooldown.
    StartCooldown(0);
}

void RateUsService::TryShowPopup(std::string showReason) {
    _showReason = std::move(showReason);
    if (const auto now = Now(); now < _nextAllowedAt) {
        Log::Info("Timeout is not expired. Need " + DurationText(_nextAllowedAt - now) + " more");
        return;
    }
    if (!_device.IsInternetReachable()) return;
    // Covers a popup that gets no answer, even across a restart, since the time is saved before
    // the window appears. An answer replaces it.
    StartCooldown(_constants.PopupCooldownSec);
    _windows.ShowRateUsPopup([this] { RecordAnswer("decline", _constants.DeclineCooldownSec); },
                             [this] { RecordAnswer("accept", _constants.AcceptCooldownSec); });
}

std::string RateUsService::DurationText(Ticks duration) {
    const auto days = std::chrono::floor<std::chrono::days>(duration);
    const std::chrono::hh_mm_ss rest(duration - days);
    auto text = days.count() > 0 ? fmt::format("{}.", days.count()) : "";
    text += fmt::format("{:02}:{:02}:{:02}", rest.hours().count(), rest.minutes().count(), rest.seconds().count());
    if (const auto fraction = rest.subseconds().count()) text += fmt::format(".{:07}", fraction);
    return text;
}

RateUsService::Ticks RateUsService::Now() const {
    return _time.UtcNow() - std::chrono::sys_days(std::chrono::year(1) / 1 / 1);
}

namespace {

/// The time as the pair holds it: a whole number of 64 bits, or nothing that a cooldown could mean.
std::int64_t ReadTicks(const Json& value) {
    const auto ticks = Int64Of(value);
    if (!ticks) throw FormatError("Item1 should be a whole number of 64 bits, but is " + value.dump());
    return *ticks;
}

} // namespace

void RateUsService::Load() {
    const auto stored = _settings.Get(CooldownKey);
    if (!stored) return;
    try {
        const auto pair = ParseJson(*stored);
        _nextAllowedAt = Ticks(ReadTicks(pair.at("Item1")));
        // A failure here comes after the time was taken over, but leaves the version at its
        // default, so Start resets the time unless the app's version equals that default.
        _appVersion = pair.at("Item2").get<std::string>();
    } catch (const std::exception& error) {
        // A lost cooldown is no reason to keep the game from starting.
        Log::Warning(fmt::format("The stored {} is unreadable and starts afresh: {}", CooldownKey, error.what()));
    }
}

void RateUsService::Save() {
    _settings.Set(CooldownKey, WriteJson(Json{{"Item1", _nextAllowedAt.count()}, {"Item2", _appVersion}}));
}

void RateUsService::StartCooldown(int seconds) {
    _nextAllowedAt = Now() + std::chrono::seconds(seconds);
    Save();
}

void RateUsService::RecordAnswer(std::string result, int cooldownSeconds) {
    StartCooldown(cooldownSeconds);
    _analytics.SendEvent("rate_us", {{"rate_result", std::move(result)}, {"show_reason", _showReason}});
}

} // namespace wardwell
