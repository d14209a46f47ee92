/*
 * Asks the server whether there is newer content and, if so, queues its download. The node sends
 * its form when it is made, and failed requests and unreadable replies share one retry count. A
 * readable reply completes the step before its contents are judged. Only a reply that announces
 * new content at an acceptable address leads to the download step.
 */
#include "app/loading/content_update/server_handshake_node.h"

#include "app/loading/content_update/config_web_download_node.h"
#include "app/loading/dispatcher/dispatching_buffers.h"
#include "app/loading/profiler/load_profiler_service.h"
#include "app/services/player_data/player_data_provider.h"
#include "base/field_reader.h"
#include "base/format.h"
#include "base/json.h"
#include "base/log.h"
#include "base/text.h"
#include "config/configs.h"
#include "platform/device.h"

namespace wardwell {

void ServerResponseDTO::Read(FieldReader& read) {
    read("response", Response)("retryAfter", RetryAfter)("contentVersion", ContentVersion);
    read("contentUrl", ContentUrl)("error", Error);
}

std::string ServerResponseDTO::ToLog() const {
    return Format("code = {0}, retryAfter = {1}, contentVersion = {2}, contentUrl = {3}, error = {4}", Response,
                  RetryAfter, ContentVersion, ContentUrl, Error);
}

// An https address is always taken, an http one only when the handshake itself used http. So an
// https handshake cannot lead to an http download, and any other scheme, such as ftp, is refused.
bool IsAcceptableContentUrl(std::string_view contentUrl, std::string_view handshakeUrl) {
    const auto scheme = UrlScheme(contentUrl);
    return scheme == "https" || (scheme == "http" && UrlScheme(handshakeUrl) == "http");
}

ServerHandshakeNode::ServerHandshakeNode(RecordPtr data, const ContentUpdateServices& services)
    : CancellableNode(std::move(data)), _services(services) {
    // Without a configured address there is nothing to ask, so the step counts as done and the
    // profiler hears of no handshake.
    if (Endpoint().empty()) {
        Complete();
        return;
    }
    _services.Profiler.SendTechnicalAnalytic("start_handshake");
    _services.Profiler.AddRefBranch(LoadProfilerService::HANDSHAKE);
    Send();
}

const std::string& ServerHandshakeNode::Endpoint() const {
    return _services.ConfigManager.Credential().HandshakeServiceUrl;
}

void ServerHandshakeNode::Send() {
    auto& player = _services.Player;
    auto request = HttpRequest::PostForm(
        Endpoint(), {{"platform", _services.Device.Info().PlatformName},
                     {"appVersion", player.AppVersion()},
                     {"bundleVersion", "-1"},
                     {"contentVersion", std::to_string(_services.ConfigManager.Credential().ContentVersion)},
                     {"deviceId", player.DeviceId()},
                     {"sessionId", player.SessionId()},
                     {"statUserId", player.StatisticsUserId()}});
    request.Headers.emplace_back("X-Device", player.DeviceName());
    request.Headers.emplace_back("X-OS", player.OSName());
    // 64u << 10 is 65536 bytes, ample for a reply of a few short fields.
    request.MaxResponseBytes = 64u << 10;
    _request = _services.Http.Send(std::move(request), [this](const HttpResponse& response) { OnResponse(response); });
}

void ServerHandshakeNode::OnResponse(const HttpResponse& response) {
    Dispose();
    if (!response.Succeeded()) return Retry(response.Status, response.ErrorText());
    ServerResponseDTO reply;
    try {
        reply = ReadJson<ServerResponseDTO>(ParseJson(response.Body));
    } catch (const Error& error) {
        // A reply that arrived but cannot be read is handled like a failed request and uses up a
        // retry.
        return Retry(response.Status, error.Message());
    }
    // Stands outside the try block, so an error thrown while acting on a good reply is not
    // mistaken for a bad one and does not send the request again.
    Accept(reply);
}

void ServerHandshakeNode::Accept(const ServerResponseDTO& reply) {
    // Any readable reply ends the handshake well. Having no new content, or a refused address,
    // does not fail the step, and the download runs as a step of its own.
    Complete();
    _services.Profiler.IncrementRefCount("get_handshake_response");
    if (reply.Response != ServerResponseDTO::NewContent) return;
    if (!IsAcceptableContentUrl(reply.ContentUrl, Endpoint()))
        return Log::Error("The address of the new content is refused: " + Quote(reply.ToLog()));

    _services.Profiler.AddRefBranch(LoadProfilerService::CONFIG_LOAD);
    Log::Info("Response code 426, we need to download a new config!");
    _services.Buffer.StartLoading({std::make_shared<ConfigWebDownloadData>(reply.ContentUrl)});
}

void ServerHandshakeNode::Retry(int status, const std::string& error) {
    Log::Error(Format("Request error: code = {0}, error = {1}", status, error));
    // Counts 0 to 4 send again at once; at 5, after six requests in all, the step is cancelled.
    if (_retryCount < ContentUpdateServices::MaxRetryCount) {
        Log::Info(Format("Retry Handshake Count = {0}", _retryCount++));
        return Send();
    }
    Log::Error(Format("After {0} tries service is still not available! Aborting", _retryCount));
    CancelWith<ServerError>();
}

} // namespace wardwell
