/*
 * Collects log lines in memory under a lock and passes them on to the handler that was installed
 * before. Flush, which the saver component, UploadAsync and Dispose call, moves the collected text
 * into a numbered file. The previous handler must outlive this service, as Dispose puts it back.
 */
#include "app/debug/log_sender_service.h"

#include "app/debug/logs_upload_helper.h"
#include "base/format.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "platform/data_folder.h"
#include "platform/files.h"

namespace wardwell {

namespace {

/// Flushes in its first frame, and then once a period.
class LogSaver final : public Component {
public:
    static constexpr float SavePeriod = 60;

    explicit LogSaver(ILogsUploadService& service) : _service(service) {}

private:
    void Update() override {
        if (_timeToSave > 0) {
            _timeToSave -= Time().Delta;
            return;
        }
        _timeToSave = SavePeriod;
        _service.Flush();
    }

    ILogsUploadService& _service;
    float _timeToSave = 0;
};

const char* LogTypeName(LogLevel level) {
    constexpr const char* Names[] = {"Log", "Warning", "Error", "Exception"};
    return Names[static_cast<int>(level)];
}

} // namespace

LogSenderService::LogSenderService(Scene& scene, const DataFolder& data, LogsUploadHelper& uploader)
    : _logDirectory(data.Path() / "Logs"),
      _uploader(uploader),
      _internalLogHandler(&Log::Handler()),
      _saver(scene.Create("LogSaver")) {
    _saver->Add<LogSaver>(*this);
    // Comes last, because other threads may call Write from here on and it needs the members
    // ready.
    Log::SetHandler(*this);
}

void LogSenderService::Write(LogLevel level, std::string_view message) {
    {
        const std::lock_guard lock(_messagesLock);
        _messagesCache += Format("[{0}]: {1}\n", LogTypeName(level), message);
    }
    if (_internalLogHandler) _internalLogHandler->Write(level, message);
}

void LogSenderService::Flush() {
    const std::lock_guard lock(_messagesLock);
    if (_messagesCache.empty()) return;
    AppendToFile(FileWithRoom(), _messagesCache);
    // Follows the append, so that lines whose write throws stay for the next flush.
    _messagesCache.clear();
}

void LogSenderService::UploadAsync(UploadCallback done) {
    try {
        Flush();
    } catch (...) {
        return done("", std::current_exception());
    }
    _uploader.Upload(_logDirectory, done);
}

void LogSenderService::Dispose() {
    if (_saver) _saver->Destroy();
    // The old handler is back before the flush, so an error logged below goes there and not into
    // this cache.
    if (auto* previous = std::exchange(_internalLogHandler, nullptr)) Log::SetHandler(*previous);
    try {
        Flush();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

// A size that can not be read, as for a file not made yet, counts as room. With log_0.log at
// 1048577 bytes and no log_1.log, the answer is log_1.log, and later calls start there.
std::filesystem::path LogSenderService::FileWithRoom() {
    for (;; ++_logFileIndex) {
        auto file = _logDirectory / Format("log_{0}.log", _logFileIndex);
        std::error_code absent;
        if (const auto size = std::filesystem::file_size(file, absent); absent || size <= MaxLogFileSize) return file;
    }
}

} // namespace wardwell
