/*
 * Sends a status-only GET to each configured address and posts one form with the outcome when its
 * answer arrives. StartRoutine launches the checks without waiting, so reports go out in the order
 * of the answers, not of the configuration. Checks and reports alike go into _transfers.
 */
#include "app/services/player_data/http_external_check_routine.h"

#include "app/services/player_data/player_data_provider.h"
#include "base/format.h"
#include "base/log.h"
#include "config/configs.h"

namespace wardwell {

HttpExternalCheckRoutine::HttpExternalCheckRoutine(const IConfigManager& configManager,
                                                   const IPlayerDataProvider& player, IHttpClient& http)
    : _credential(configManager.Credential()), _player(player), _http(http) {}

void HttpExternalCheckRoutine::StartRoutine() {
    // The report address is looked at first, so without one no check is sent at all.
    if (_credential.TavrinAnalyticsReportUrl.empty()) return;
    for (const auto& [alias, url] : _credential.HttpExternalCheckUrls) CheckUrlAvailabilityAsync(alias, url);
}

void HttpExternalCheckRoutine::CheckUrlAvailabilityAsync(const std::string& alias, const std::string& url) {
    auto check = HttpRequest::Get(url);
    check.StatusOnly = true;
    // The alias is copied into the callback, but the routine itself is captured by pointer and
    // must still exist when the answer comes.
    _transfers.push_back(_http.Send(std::move(check), [this, alias](const HttpResponse& response) {
        // An answer with status 503 that did not succeed reports "503" and its reason. A network
        // error such as "timeout" has no status, so it reports "" and "AdBlockStatisticsService
        // NetworkError timeout".
        if (response.NetworkError.empty())
            SendStatisticsAsync(std::to_string(response.Status), alias, response.Succeeded() ? "" : response.Reason);
        else
            SendStatisticsAsync("", alias,
                                Format("AdBlockStatisticsService {0} {1}", "NetworkError", response.NetworkError));
    }));
}

void HttpExternalCheckRoutine::SendStatisticsAsync(const std::string& status, const std::string& alias,
                                                   const std::string& error) {
    const auto& endpoint = _credential.TavrinAnalyticsReportUrl;
    auto report = HttpRequest::PostForm(endpoint, {{"status", status},
                                                   {"alias", alias},
                                                   {"error", error},
                                                   {"statUserId", _player.StatisticsUserId()},
                                                   {"deviceId", _player.DeviceId()},
                                                   {"session", _player.SessionId()},
                                                   {"appVersion", _player.AppVersion()}});
    // Capturing endpoint copies the string, although it is a reference here. A report that fails
    // is logged and not sent again.
    _transfers.push_back(_http.Send(std::move(report), [endpoint](const HttpResponse& response) {
        if (!response.NetworkError.empty()) Log::Error("Failed to send statistics to " + endpoint);
    }));
}

} // namespace wardwell
