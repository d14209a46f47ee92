#pragma once

#include "platform/http_client.h"

namespace wardwell {

class DeferredCalls;

/// HTTP through libcurl's multi interface. It must outlive its transfers.
class CurlHttpClient final : public IHttpClient {
public:
    explicit CurlHttpClient(DeferredCalls& calls);

    std::unique_ptr<HttpTransfer> Send(HttpRequest request, Callback done) override;
    /// Moves every transfer on as far as it goes without waiting, and calls back for those that have ended.
    void Poll();

private:
    DeferredCalls& _calls;
    /// Made by the first request, which most runs never send.
    std::unique_ptr<void, void (*)(void*)> _multi;
};

} // namespace wardwell
