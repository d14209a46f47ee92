#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace wardwell {

/// What does not change about the device while the app runs.
struct DeviceInfo {
    /// Stable for this device and this app.
    std::string UniqueId;
    std::string Model;
    /// The name that its owner gave it.
    std::string Name;
    /// "Handheld", "Console", "Desktop" or "Unknown".
    std::string Type;
    std::string OperatingSystem;
    /// "android", "ios" or "unknown".
    std::string PlatformName;
    /// In English and in lower case: "english", "spanish"; "unknown" when the system does not tell.
    std::string Language;
};

/// The device that the app runs on.
class IHostDevice {
public:
    virtual ~IHostDevice() = default;

    virtual const DeviceInfo& Info() const = 0;
    /// Whether some network is up. Nothing is sent to find out.
    virtual bool IsInternetReachable() const = 0;
    virtual bool CanWriteStorage() const = 0;
};

/// Hands links to the system's browser or mail program.
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;

    virtual void OpenUrl(const std::string& url) = 0;
};

/// What the process costs.
class IProfiler {
public:
    virtual ~IProfiler() = default;

    /// Bytes of physical memory that the system has given to the process.
    virtual std::int64_t SystemUsedMemory() const = 0;
    /// Bytes that the allocator holds, in use or not.
    virtual std::int64_t ReservedMemory() const = 0;
    virtual std::int64_t AllocatedMemory() const = 0;
    /// How long the main thread worked on the last frame.
    virtual std::chrono::microseconds LastFrameTime() const = 0;
};

} // namespace wardwell
