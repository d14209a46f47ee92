#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/http_client.h"

namespace wardwell {

class IConfigManager;
class IPlayerDataProvider;
struct CredentialConfig;

/// Tries each configured address once, side by side, and reports which of them this device can reach.
class HttpExternalCheckRoutine {
public:
    HttpExternalCheckRoutine(const IConfigManager& configManager, const IPlayerDataProvider& player, IHttpClient& http);

    /// Does nothing when there is nobody to report to.
    void StartRoutine();

private:
    void CheckUrlAvailabilityAsync(const std::string& alias, const std::string& url);
    void SendStatisticsAsync(const std::string& status, const std::string& alias, const std::string& error);

    const CredentialConfig& _credential;
    const IPlayerDataProvider& _player;
    IHttpClient& _http;
    std::vector<std::unique_ptr<HttpTransfer>> _transfers;
};

} // namespace wardwell
