#pragma once

#include <exception>
#include <functional>
#include <string>

namespace wardwell {

/// Gets the captured log to the developers.
class ILogsUploadService {
public:
    /// A text to show, or else the error that kept the upload from starting.
    using UploadCallback = std::function<void(const std::string& text, const std::exception_ptr& error)>;

    virtual ~ILogsUploadService() = default;

    virtual void Flush() = 0;
    /// An error is reported at once, a text between frames.
    virtual void UploadAsync(UploadCallback done) = 0;
};

} // namespace wardwell
