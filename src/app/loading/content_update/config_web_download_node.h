/*
 * Declares the download step and the record that carries its address; the step is driven by the
 * answers to its own requests.
 */
#pragma once

#include "app/loading/content_update/content_update_services.h"
#include "app/loading/dispatcher/cancellable_node.h"
#include "platform/http_client.h"

namespace wardwell {

struct ConfigWebDownloadData final : IBtData {
    explicit ConfigWebDownloadData(std::string url) : Url(std::move(url)) {}
    std::string Name() const override { return "ConfigWebDownload"; }

    // Comes from the server's reply. ServerHandshakeNode checks its scheme before it makes this
    // record.
    std::string Url;
};

/// Fetches the content archive, and queues its unpacking.
class ConfigWebDownloadNode final : public CancellableNode<ConfigWebDownloadData> {
public:
    ConfigWebDownloadNode(RecordPtr data, const ContentUpdateServices& services);

    void Dispose() override { _request.reset(); }

private:
    void Download();
    void OnDownloaded();
    void Retry();

    // Held by reference, so the shared services must outlive the node.
    const ContentUpdateServices& _services;
    std::unique_ptr<HttpTransfer> _request;
    int _retryCount = 0;
};

} // namespace wardwell
