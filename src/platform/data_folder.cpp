#include "platform/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "base/error.h"
#include "base/format.h"

namespace wardwell {

DataFolder::DataFolder(const std::filesystem::path& path) : _path(std::filesystem::absolute(path)) {
    const auto unusable = [&](const std::string& why) {
        return IoError(Format("Cannot use the data folder '{0}': {1}", _path.string(), why));
    };
    std::error_code error;
    std::filesystem::create_directories(_path, error);
    if (error) throw unusable(error.message());

    _lock = open(_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_lock < 0) throw unusable(std::strerror(errno));
    // The system lifts this lock when the process ends, however it ends. A file system without locks is let be.
    if (flock(_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_lock);
        throw unusable("another game is already running on it");
    }
}

DataFolder::~DataFolder() {
    close(_lock);
}

bool DataFolder::IsWritable() const {
    return access(_path.c_str(), W_OK) == 0;
}

} // namespace wardwell
