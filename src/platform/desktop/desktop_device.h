#pragma once

#include "platform/device.h"

namespace wardwell {

class DataFolder;

/// What a Linux desktop tells about itself.
class DesktopDevice final : public IHostDevice {
public:
    explicit DesktopDevice(const DataFolder& data);

    const DeviceInfo& Info() const override { return _info; }
    bool IsInternetReachable() const override;
    bool CanWriteStorage() const override;

private:
    const DataFolder& _data;
    DeviceInfo _info;
};

/// Opens links with the desktop's handler.
class DesktopUrlOpener final : public IUrlOpener {
public:
    void OpenUrl(const std::string& url) override;
};

/// Figures from the kernel and the allocator.
class ProcessProfiler final : public IProfiler {
public:
    std::int64_t SystemUsedMemory() const override;
    std::int64_t ReservedMemory() const override;
    std::int64_t AllocatedMemory() const override;
    std::chrono::microseconds LastFrameTime() const override { return _lastFrameTime; }

    void RecordFrameTime(std::chrono::nanoseconds time);

private:
    std::chrono::microseconds _lastFrameTime{0};
};

} // namespace wardwell
