/*
 * Zips the log folder, sends it with the build version and the device's name and type in the
 * query, and reports through a callback. Upload turns an exception from building or sending the
 * request into an error report before it returns. A response, good or bad, becomes a text with a
 * null error.
 */
#include "app/debug/logs_upload_helper.h"

#include "app/services/deployment_settings.h"
#include "base/error.h"
#include "base/log.h"
#include "platform/application.h"
#include "platform/device.h"
#include "platform/zip_utils.h"

namespace wardwell {

namespace {

std::string UploadOutcome(const HttpResponse& response) {
    if (response.Succeeded())
        Log::Info("[LOGS]: Upload complete!");
    else
        Log::Error("[LOGS]: " + response.ErrorText());
    // A successful response can still mean failure: a LogIndex of -1 gives "Failed Sending File",
    // while 42 gives "Log Index: 42".
    const auto index = response.Succeeded() ? response.Header("LogIndex") : LogsUploadHelper::FailedMessage;
    return index == LogsUploadHelper::FailedMessage ? "Failed Sending File" : "Log Index: " + index;
}

} // namespace

void LogsUploadHelper::Upload(const std::filesystem::path& logDirectory,
                              const ILogsUploadService::UploadCallback& done) {
    try {
        // Captures done by value, since the caller's reference may be gone when the response
        // arrives.
        _transfers.push_back(_http.Send(ZipRequest(logDirectory), [done](const HttpResponse& response) {
            done(UploadOutcome(response), nullptr);
        }));
    } catch (...) {
        Log::Error("[LOGS]: " + DescribeError(std::current_exception()));
        done("", std::current_exception());
    }
}

HttpRequest LogsUploadHelper::ZipRequest(const std::filesystem::path& logDirectory) const {
    const auto& url = _deployment.Logs.UrlToSendLog;
    if (url.empty()) throw InvalidOperationError("No log server is set. The logs are in " + logDirectory.string());
    const auto query = EncodeForm({{"build_version", "Hospital_" + Application::Version()},
                                   {"device_name", _device.Info().Name},
                                   {"device_type", _device.Info().Type}});
    return HttpRequest::Put(url + '?' + query, ZipUtils::CompressFolder(logDirectory, kZipCompressionLevel));
}

} // namespace wardwell
