#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>

#include "app/debug/logs_upload_service.h"
#include "base/log.h"
#include "engine/scene/handle.h"

namespace wardwell {

class DataFolder;
class LogsUploadHelper;
class Scene;
class SceneObject;

/// Stands in front of the log from its creation, and copies every line into files in the data folder once a minute.
class LogSenderService final : public ILogHandler, public ILogsUploadService {
public:
    /// A file is appended to while it is no longer than this.
    static constexpr std::uintmax_t MaxLogFileSize = 1048576;

    LogSenderService(Scene& scene, const DataFolder& data, LogsUploadHelper& uploader);
    LogSenderService(const LogSenderService&) = delete;
    LogSenderService& operator=(const LogSenderService&) = delete;
    ~LogSenderService() override { Dispose(); }

    const std::filesystem::path& LogDirectory() const { return _logDirectory; }

    /// May be called on any thread.
    void Write(LogLevel level, std::string_view message) override;
    void Flush() override;
    void UploadAsync(UploadCallback done) override;
    /// Writes what is left and steps out of the log's way. Never fails.
    void Dispose();

private:
    std::filesystem::path FileWithRoom();

    std::filesystem::path _logDirectory;
    LogsUploadHelper& _uploader;
    ILogHandler* _internalLogHandler;
    Handle<SceneObject> _saver;
    int _logFileIndex = 0;
    std::mutex _messagesLock;
    std::string _messagesCache;
};

} // namespace wardwell
