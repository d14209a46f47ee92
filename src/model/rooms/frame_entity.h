#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/rooms/facility_configs.h"
#include "model/rooms/room_entity.h"
#include "model/services/analytics_service.h"

namespace wardwell {

class IClock;
class IConfigManager;
class IFrameEntityDecoder;
class INotificationCenterSender;

/// A building site. Once its time is up it stays due, and says so at every step, until it is replaced by its room.
class FrameEntity final : public IRoomEntity {
public:
    /// Ends the building at once.
    static constexpr std::string_view GoldBooster = "gold";
    /// Takes a fixed time off.
    static constexpr std::string_view AdsBooster = "ads";

    /// Makes new and loaded frames.
    class IFactory {
    public:
        virtual ~IFactory() = default;
        virtual std::shared_ptr<FrameEntity> Create(std::int64_t instanceId,
                                                    const ConstructionFrameConfig& config) const = 0;
        virtual std::shared_ptr<FrameEntity> CreateFromDecoder(std::int64_t instanceId,
                                                               const IFrameEntityDecoder& decoder) const = 0;
    };

    /// What all frames share.
    struct Services {
        const IClock& Clock;
        const IConfigManager& ConfigManager;
        INotificationCenterSender& Notifications;
        IAnalyticsService& Analytics;
    };

    FrameEntity(std::int64_t instanceId, const ConstructionFrameConfig& config, Services services,
                std::int64_t startTime, std::vector<std::string> boosters);

    std::int64_t InstanceId() const override { return _instanceId; }
    const ConstructionFrameConfig& Config() const override { return _config; }
    std::int64_t StartTime() const { return _startTime; }
    /// In milliseconds, without the boosters.
    std::int64_t BuildingDuration() const;
    const std::vector<std::string>& Boosters() const { return _boosters; }
    void AddBooster(std::string_view booster);

    void Encode(IEncoder& encoder) const override;
    void Tick() override;
    /// The end of building, boosters included.
    std::int64_t NextTickAt() const override { return AddTicks(_startTime, _estimatedTime); }
    void FinalizeNextTick() override {}

private:
    void Recalculate();
    AnalyticsParameter WaitTimeParameter() const;
    AnalyticsParameter TimerParameter() const;

    std::int64_t _instanceId;
    const ConstructionFrameConfig& _config;
    Services _services;
    std::int64_t _startTime;
    std::vector<std::string> _boosters;
    std::int64_t _estimatedTime = 0;
};

/// Makes the construction frames of the game.
class FrameFactory final : public FrameEntity::IFactory {
public:
    FrameFactory(const IClock& clock, const IConfigManager& configManager, INotificationCenterSender& notifications,
                 IAnalyticsService& analytics)
        : _services{clock, configManager, notifications, analytics} {}

    std::shared_ptr<FrameEntity> Create(std::int64_t instanceId, const ConstructionFrameConfig& config) const override;
    std::shared_ptr<FrameEntity> CreateFromDecoder(std::int64_t instanceId,
                                                   const IFrameEntityDecoder& decoder) const override;

private:
    FrameEntity::Services _services;
};

} // namespace wardwell
