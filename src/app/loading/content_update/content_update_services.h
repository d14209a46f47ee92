/*
 * Bundles the services, limits and paths that the update steps have in common, so that they agree
 * on where files lie.
 */
#pragma once

#include "app/services/config_sets/config_storages.h"

namespace wardwell {

class DispatchingServiceBufferBackground;
class IConfigManager;
class IHostDevice;
class IHttpClient;
class IPlayerDataProvider;
class LoadProfilerService;

/// What the three steps of a content update share: the handshake queues the download, which queues the unpack.
struct ContentUpdateServices {
    static constexpr const char* ContentFileName = "content.zip";
    // Repeats after the first try, so one step sends at most 6 requests. The handshake and the
    // download each keep a count of their own.
    static constexpr int MaxRetryCount = 5;

    ContentUpdateServices(const IConfigManager& configManager, DispatchingServiceBufferBackground& buffer,
                          IPlayerDataProvider& player, LoadProfilerService& profiler, IHttpClient& http,
                          const IHostDevice& device, const DataFolder& data)
        : ConfigManager(configManager),
          Buffer(buffer),
          Player(player),
          Profiler(profiler),
          Http(http),
          Device(device),
          Folders(data) {}

    // The download writes here and the unpacking reads here, so a change of path reaches both.
    std::filesystem::path DownloadDestinationFile() const { return Folders.Download / ContentFileName; }

    // These are references to objects owned elsewhere, which must outlive this one; only the
    // folders are its own.
    const IConfigManager& ConfigManager;
    DispatchingServiceBufferBackground& Buffer;
    IPlayerDataProvider& Player;
    LoadProfilerService& Profiler;
    IHttpClient& Http;
    const IHostDevice& Device;
    ConfigSetFolders Folders;
};

} // namespace wardwell
