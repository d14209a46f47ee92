#pragma once

#include <cstdint>

#include "app/loading/content_update/content_update_services.h"
#include "app/loading/dispatcher/cancellable_node.h"
#include "platform/http_client.h"

namespace wardwell {

class FieldReader;

struct ServerHandshakeData final : IBtData {
    std::string Name() const override { return "ServerHandshake"; }
};

/// The server's reply to the handshake.
struct ServerResponseDTO {
    static constexpr std::int32_t NewContent = 426;

    std::int32_t Response = 0;
    std::int32_t RetryAfter = 0;
    std::int32_t ContentVersion = 0;
    std::string ContentUrl;
    std::string Error;

    void Read(FieldReader& read);
    std::string ToLog() const;
};

/// Whether a server that was reached at `handshakeUrl` may send the game to `contentUrl`: only to the web, and never
/// from an encrypted connection to a plain one.
bool IsAcceptableContentUrl(std::string_view contentUrl, std::string_view handshakeUrl);

/// Asks the server whether there is newer content, and queues its download.
class ServerHandshakeNode final : public CancellableNode<ServerHandshakeData> {
public:
    ServerHandshakeNode(RecordPtr data, const ContentUpdateServices& services);

    void Dispose() override { _request.reset(); }

private:
    const std::string& Endpoint() const;
    void Send();
    void OnResponse(const HttpResponse& response);
    void Accept(const ServerResponseDTO& reply);
    void Retry(int status, const std::string& error);

    const ContentUpdateServices& _services;
    std::unique_ptr<HttpTransfer> _request;
    int _retryCount = 0;
};

} // namespace wardwell
