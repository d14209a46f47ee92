/*
 * Packs a log folder, sends it by HTTP PUT to the URL in the deployment settings, and answers
 * through a callback with a text or an error.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "app/debug/logs_upload_service.h"
#include "platform/http_client.h"

namespace wardwell {

class IHostDevice;
struct DeploymentSettings;

/// Sends a folder of logs to the log server as one archive.
class LogsUploadHelper {
public:
    // Compared with the LogIndex header of a successful response, and also used in its place when
    // the response failed.
    static constexpr const char* FailedMessage = "-1";
    static constexpr int kZipCompressionLevel = 9;

    LogsUploadHelper(IHttpClient& http, const IHostDevice& device, const DeploymentSettings& deployment)
        : _http(http), _device(device), _deployment(deployment) {}

    void Upload(const std::filesystem::path& logDirectory, const ILogsUploadService::UploadCallback& done);

private:
    HttpRequest ZipRequest(const std::filesystem::path& logDirectory) const;

    IHttpClient& _http;
    const IHostDevice& _device;
    const DeploymentSettings& _deployment;
    // Owns the transfers that Upload starts, until the helper is destroyed.
    std::vector<std::unique_ptr<HttpTransfer>> _transfers;
};

} // namespace wardwell
