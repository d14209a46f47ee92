#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/lazy.h"
#include "config/rooms/cabinet_configs.h"
#include "model/rooms/cabinet_device.h"
#include "model/rooms/cabinet_queue.h"
#include "model/rooms/room_entity.h"

namespace wardwell {

class CabinetChecker;
class IAnalyticsService;
class ICabinetEntityDecoder;
class IConfigManager;
class INotificationCenterSender;
class IProcessor;
class UserEntity;
class Wallet;

/// A department: patients wait in its line, are treated on its devices, and pay.
class CabinetEntity final : public IRoomEntity,
                            public IEnterableRoom,
                            public IHasQueue,
                            public IHasDevices<CabinetDevice>,
                            public std::enable_shared_from_this<CabinetEntity> {
public:
    /// Filled with the slot index and the device's number, counted from 1.
    static constexpr std::string_view DeviceEnterSlotFormatString = "Slot_{0}_device_{1}_enter";
    static constexpr std::string_view DeviceExitSlotFormatString = "Slot_{0}_device_{1}_exit";

    /// Makes new, upgraded and loaded cabinets.
    class IFactory {
    public:
        virtual ~IFactory() = default;
        virtual std::shared_ptr<CabinetEntity> Create(std::int64_t instanceId, const CabinetConfig& config) const = 0;
        /// The next tier, which takes over the parent's timer level, line and devices with everyone on them.
        virtual std::shared_ptr<CabinetEntity> CreateAndInherit(std::int64_t instanceId, const CabinetConfig& config,
                                                                const CabinetEntity& parent) const = 0;
        virtual std::shared_ptr<CabinetEntity> CreateFromDecoder(std::int64_t instanceId,
                                                                 const ICabinetEntityDecoder& decoder) const = 0;
    };

    /// What all cabinets share.
    struct Services {
        const CabinetDevice::IFactory& DeviceFactory;
        const ICabinetQueue::IFactory& QueueFactory;
        const IClock& Clock;
        const CabinetChecker& Checker;
        const IConfigManager& ConfigManager;
        INotificationCenterSender& Notifications;
        IProcessor& Processor;
        wardwell::Wallet& Wallet;
        IAnalyticsService& Analytics;
        Lazy<UserEntity> User;
    };

    CabinetEntity(std::int64_t instanceId, const CabinetConfig& config, Services services);

    std::int64_t InstanceId() const override { return _instanceId; }
    const CabinetConfig& Config() const override { return _config; }
    const CabinetTypeConfig& Type() const { return _type; }

    /// Counted from 0 within the tier.
    int Level() const { return _level; }
    void SetLevel(int level) { _level = level; }
    /// The level that the player sees, counted across the tiers.
    int AbsoluteLevel() const;
    int TimerUpgradeLevel() const { return _timerUpgradeLevel; }
    void SetTimerUpgradeLevel(int level) { _timerUpgradeLevel = level; }
    /// Asks the cabinet's own checker when given none.
    bool IsBoosted(const CabinetChecker* checker = nullptr) const;

    void Encode(IEncoder& encoder) const override;
    void Tick() override;
    std::int64_t NextTickAt() const override { return _nextTickAt; }
    void FinalizeNextTick() override;

    bool CanEnter(const UnitEntity&) const override { return !_queue->IsFull(); }
    void Enter(const std::shared_ptr<UnitEntity>& unit) override;
    ICabinetQueue& CabinetQueue() const override { return *_queue; }
    /// Drops everyone who waits or is being treated.
    void ResetQueue();

    const std::vector<std::shared_ptr<CabinetDevice>>& Devices() const override { return _devices; }
    int DevicesCount() const override { return static_cast<int>(_devices.size()); }
    bool HasEmptyDevice() const override { return FindEmptyDevice() != nullptr; }
    void CreateAndAddDevice() override;
    /// Gives the running treatments the present work duration, counted from their start.
    void Recalculate();

    /// Starts a treatment now, past the line.
    void ForcePutUnitIntoEmptyDevice(const std::shared_ptr<UnitEntity>& unit);
    /// Ends the unit's treatment now, unpaid.
    void ForceToFinishProcessingUnit(std::int64_t unitId);
    /// Puts the front patient on a free device without the walk; its id, or -1 when nobody could be moved.
    std::int64_t ForceToStartProcessingUnit();

private:
    friend class CabinetDevice;
    friend class CabinetFactory;

    void AddDevices(int count);
    void InheritFrom(const CabinetEntity& parent);
    void OnDeviceClicked();
    void ProcessClickAnalytics() const;

    void HandleDeviceFinishedWork(CabinetDevice& device, bool suppressReward);
    void HandleProcessedUnit(UnitEntity& unit, const CabinetDevice& device);
    void IssueDeviceReward(const CabinetDevice& device);
    bool TryPopUnitTo(CabinetDevice& device);
    CabinetDevice* FindEmptyDevice() const;
    std::int64_t DoneAtFor(std::int64_t startAt) const;
    std::string WayPointOf(const CabinetDevice& device, std::string_view format) const;

    std::int64_t _instanceId;
    const CabinetConfig& _config;
    const CabinetTypeConfig& _type;
    Services _services;
    std::shared_ptr<ICabinetQueue> _queue;
    std::vector<std::shared_ptr<CabinetDevice>> _devices;
    int _level = 0;
    int _timerUpgradeLevel = 1;
    std::int64_t _nextTickAt = 0;
};

/// Makes the cabinets of the game.
class CabinetFactory final : public CabinetEntity::IFactory {
public:
    CabinetFactory(const CabinetDevice::IFactory& deviceFactory, const ICabinetQueue::IFactory& queueFactory,
                   const IClock& clock, const CabinetChecker& checker, const IConfigManager& configManager,
                   INotificationCenterSender& notifications, IProcessor& processor, Wallet& wallet,
                   IAnalyticsService& analytics, Lazy<UserEntity> user)
        : _services{deviceFactory, queueFactory, clock,  checker,   configManager,
                    notifications, processor,    wallet, analytics, std::move(user)} {}

    std::shared_ptr<CabinetEntity> Create(std::int64_t instanceId, const CabinetConfig& config) const override;
    std::shared_ptr<CabinetEntity> CreateAndInherit(std::int64_t instanceId, const CabinetConfig& config,
                                                    const CabinetEntity& parent) const override;
    std::shared_ptr<CabinetEntity> CreateFromDecoder(std::int64_t instanceId,
                                                     const ICabinetEntityDecoder& decoder) const override;

private:
    CabinetEntity::Services _services;
};

} // namespace wardwell
