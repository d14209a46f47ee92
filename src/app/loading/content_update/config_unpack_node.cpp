/*
 * Unpacks the archive into a working folder and then swaps that folder in as the staged one. A
 * missing archive throws out of the constructor, while a failed extraction cancels the step and
 * leaves the staged folder alone.
 */
#include "app/loading/content_update/config_unpack_node.h"

#include "app/loading/profiler/load_profiler_service.h"
#include "base/format.h"
#include "base/log.h"
#include "platform/zip_utils.h"

namespace wardwell {

ConfigUnpackNode::ConfigUnpackNode(RecordPtr data, const ContentUpdateServices& services)
    : CancellableNode(std::move(data)) {
    namespace fs = std::filesystem;
    const auto archive = services.DownloadDestinationFile();
    const auto& folders = services.Folders;
    Log::Info(Format("Trying to unpack [{0}] to [{1}]", archive.string(), folders.Staged.string()));
    if (!fs::exists(archive)) throw Error(Format("No archive file found by path [{0}]!", archive.string()));

    // Clears what an interrupted run left, so its files do not mix with the new set.
    fs::remove_all(folders.Unpack);
    fs::create_directories(folders.Unpack);
    try {
        ZipUtils::ExtractZipFile(archive, folders.Unpack);
    } catch (...) {
        fs::remove_all(folders.Unpack);
        Cancellation().CancelWithException(std::current_exception());
        return;
    }

    fs::remove_all(folders.Staged);
    // The old folder had to go first, because a directory cannot be renamed onto one that has
    // files in it.
    fs::rename(folders.Unpack, folders.Staged);
    Log::Info("Config succesfully unpacked to " + folders.Staged.string());
    fs::remove(archive);
    services.Profiler.IncrementRefCount("end_unpack_configs");
    Complete();
}

} // namespace wardwell
