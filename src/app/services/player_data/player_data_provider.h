#pragma once

#include <string>

namespace wardwell {

class IHostDevice;
class ISettingsStore;
struct DeviceInfo;

/// How the player and the device are known to servers.
class IPlayerDataProvider {
public:
    virtual ~IPlayerDataProvider() = default;

    /// The same for as long as the app is installed.
    virtual const std::string& StatisticsUserId() const = 0;
    /// New at each start.
    virtual const std::string& SessionId() const = 0;
    virtual const std::string& AppVersion() const = 0;
    virtual const std::string& DeviceId() const = 0;
    /// The device's model.
    virtual const std::string& DeviceName() const = 0;
    virtual const std::string& OSName() const = 0;
};

/// Makes up the two ids when they are first asked for.
class PlayerDataProvider final : public IPlayerDataProvider {
public:
    static constexpr const char* StatUserIdKey = "StatUserId";

    PlayerDataProvider(const IHostDevice& device, ISettingsStore& settings);

    const std::string& StatisticsUserId() const override;
    const std::string& SessionId() const override;
    const std::string& AppVersion() const override;
    const std::string& DeviceId() const override;
    const std::string& DeviceName() const override;
    const std::string& OSName() const override;

private:
    const DeviceInfo& _device;
    ISettingsStore& _settings;
    mutable std::string _statisticsUserId;
    mutable std::string _sessionId;
};

} // namespace wardwell
