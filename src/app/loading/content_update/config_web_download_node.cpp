/*
 * Downloads the archive to the shared path as soon as the node is made. The answer either
 * completes the step and queues the unpacking, or leads to another attempt until the retries are
 * used up and the step is cancelled.
 */
#include "app/loading/content_update/config_web_download_node.h"

#include "app/loading/content_update/config_unpack_node.h"
#include "app/loading/dispatcher/dispatching_buffers.h"
#include "app/loading/profiler/load_profiler_service.h"
#include "base/format.h"
#include "base/log.h"

namespace wardwell {

ConfigWebDownloadNode::ConfigWebDownloadNode(RecordPtr data, const ContentUpdateServices& services)
    : CancellableNode(std::move(data)), _services(services) {
    _services.Profiler.SendTechnicalAnalytic("Start_Download_Configs");
    std::filesystem::create_directories(_services.Folders.Download);
    Download();
}

void ConfigWebDownloadNode::Download() {
    _request = _services.Http.Send(HttpRequest::Download(Data().Url, _services.DownloadDestinationFile()),
                                   [this](const HttpResponse& response) {
                                       Dispose();
                                       response.Succeeded() ? OnDownloaded() : Retry();
                                   });
}

void ConfigWebDownloadNode::OnDownloaded() {
    Log::Info(Format("<color=green>File successfully downloaded and saved to {0}</color>",
                     _services.DownloadDestinationFile().string()));
    Complete();
    // Queued only after a successful download, because the unpacking step throws when it finds no
    // archive.
    _services.Buffer.StartLoading({std::make_shared<ConfigUnpackData>()});
    _services.Profiler.IncrementRefCount("end_download_configs");
}

void ConfigWebDownloadNode::Retry() {
    // The limit counts repeats, not requests. With a limit of 5, the first request and five more
    // may be sent, logged as retries 0 to 4, before the step gives up. Each repeat follows at
    // once, without a pause.
    if (_retryCount < ContentUpdateServices::MaxRetryCount) {
        Log::Info(Format("Retry Download Count = {0}", _retryCount++));
        return Download();
    }
    Log::Error(Format("After {0} retries file cannot be downloaded! Aborting", _retryCount));
    CancelWith<ServerError>();
}

} // namespace wardwell
