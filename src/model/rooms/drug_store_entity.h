#pragma once

#include <cstdint>
#include <memory>

#include "base/event.h"
#include "config/rooms/facility_configs.h"
#include "model/rooms/room_entity.h"

namespace wardwell {

class IAnalyticsService;
class IClock;
class IConfigManager;
class IDrugStoreEntityDecoder;
class INotificationCenterSender;
class IRandom;

/// The pharmacy: fills up over a random time, then waits for the player to collect.
class DrugStoreEntity final : public IRoomEntity {
public:
    /// Makes new, upgraded and loaded drug stores.
    class IFactory {
    public:
        virtual ~IFactory() = default;
        virtual std::shared_ptr<DrugStoreEntity> Create(std::int64_t instanceId,
                                                        const DrugStoreConfig& config) const = 0;
        /// A store that goes on with the parent's work period.
        virtual std::shared_ptr<DrugStoreEntity> CreateAndInherit(std::int64_t instanceId,
                                                                  const DrugStoreConfig& config,
                                                                  const DrugStoreEntity& parent) const = 0;
        virtual std::shared_ptr<DrugStoreEntity> CreateFromDecoder(std::int64_t instanceId,
                                                                   const IDrugStoreEntityDecoder& decoder) const = 0;
    };

    /// What all drug stores share.
    struct Services {
        const IClock& Clock;
        IRandom& Random;
        INotificationCenterSender& Notifications;
        IAnalyticsService& Analytics;
    };

    DrugStoreEntity(std::int64_t instanceId, const DrugStoreConfig& config, Services services, std::int64_t startAt,
                    std::int64_t doneAt);

    /// Raised with the new value of `IsDone`.
    Event<bool> OnDoneChanged;

    std::int64_t InstanceId() const override { return _instanceId; }
    const DrugStoreConfig& Config() const override { return _config; }
    std::int64_t StartAt() const { return _startAt; }
    std::int64_t DoneAt() const { return _doneAt; }
    bool IsDone() const { return _isDone; }
    /// Whether the store has announced that it is done.
    bool Waiting() const { return _waiting; }
    /// A fresh random work time at each call.
    std::int64_t NextDuration() const;

    /// Starts the next work period after the income was collected.
    void SetWork();
    void Reset(std::int64_t startAt, std::int64_t doneAt);

    void Encode(IEncoder& encoder) const override;
    void Tick() override;
    std::int64_t NextTickAt() const override { return _nextTickAt; }
    void FinalizeNextTick() override {}

private:
    void SetDone(bool isDone);
    void SendVendingEvent(const char* action) const;

    std::int64_t _instanceId;
    const DrugStoreConfig& _config;
    Services _services;
    std::int64_t _startAt;
    std::int64_t _doneAt;
    std::int64_t _nextTickAt = 0;
    bool _isDone;
    bool _waiting = false;
};

/// Makes the drug stores of the game.
class DrugStoreFactory final : public DrugStoreEntity::IFactory {
public:
    DrugStoreFactory(const IConfigManager& configManager, const IClock& clock, IRandom& random,
                     INotificationCenterSender& notifications, IAnalyticsService& analytics)
        : _configManager(configManager), _services{clock, random, notifications, analytics} {}

    std::shared_ptr<DrugStoreEntity> Create(std::int64_t instanceId, const DrugStoreConfig& config) const override;
    std::shared_ptr<DrugStoreEntity> CreateAndInherit(std::int64_t instanceId, const DrugStoreConfig& config,
                                                      const DrugStoreEntity& parent) const override;
    std::shared_ptr<DrugStoreEntity> CreateFromDecoder(std::int64_t instanceId,
                                                       const IDrugStoreEntityDecoder& decoder) const override;

private:
    const IConfigManager& _configManager;
    DrugStoreEntity::Services _services;
};

} // namespace wardwell
