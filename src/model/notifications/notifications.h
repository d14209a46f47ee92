#pragma once

#include <cstdint>
#include <string>

#include "base/big_integer.h"
#include "base/fixed_string.h"
#include "model/notifications/notification_interfaces.h"
#include "model/wallet/price_pair.h"

namespace wardwell {

/// A notification that answers to the given name.
template <FixedString Text>
struct NamedNotification : INotification {
    static constexpr std::string_view NotificationName = Text.View();
    std::string_view Name() const final { return NotificationName; }
};

/// A notification without a payload, of which one instance serves every sender.
template <class Self, FixedString Text>
struct SharedNotification : NamedNotification<Text> {
    static const NotificationPtr& Instance() {
        static const NotificationPtr instance = std::make_shared<const Self>();
        return instance;
    }
};

/// State that a view shows has changed.
struct NotificationChanged final : SharedNotification<NotificationChanged, "Model.NotificationChanged"> {};

/// A device or the drug store paid out.
struct NotificationDeviceProfit final : SharedNotification<NotificationDeviceProfit, "Model.NotificationDeviceProfit"> {
};

/// A device or the drug store finished its work.
struct NotificationDeviceWorkComplete final
    : SharedNotification<NotificationDeviceWorkComplete, "Model.NotificationDeviceWorkComplete"> {};

/// A cabinet can be boosted.
struct NotificationCabinetBoostReady final
    : SharedNotification<NotificationCabinetBoostReady, "Model.NotificationCabinetBoostReady"> {};

/// A balance went up or down by `Amount`.
struct NotificationChangedMoney final : NamedNotification<"Model.NotificationChangedMoney"> {
    NotificationChangedMoney(std::string_view moneyId, BigInteger amount)
        : MoneyId(moneyId), Amount(std::move(amount)) {}
    std::string MoneyId;
    BigInteger Amount;
};

/// A balance was overwritten.
struct NotificationSetMoney final : NamedNotification<"Model.NotificationSetMoney"> {
    NotificationSetMoney(std::string_view moneyId, BigInteger newQuantity)
        : MoneyId(moneyId), NewQuantity(std::move(newQuantity)) {}
    std::string MoneyId;
    BigInteger NewQuantity;
};

/// A room or a unit joined its container.
struct NotificationEntryAdded final : NamedNotification<"Model.NotificationEntryAdded"> {
    explicit NotificationEntryAdded(std::int64_t instanceId) : InstanceId(instanceId) {}
    std::int64_t InstanceId;
};

/// A room left its container.
struct NotificationEntryRemoved final : NamedNotification<"Model.NotificationEntryRemoved"> {
    explicit NotificationEntryRemoved(std::int64_t instanceId) : InstanceId(instanceId) {}
    std::int64_t InstanceId;
};

/// A cabinet gave way to its next tier.
struct NotificationRoomReplaced final : NamedNotification<"Model.NotificationRoomReplaced"> {
    NotificationRoomReplaced(std::int64_t oldInstanceId, std::int64_t newInstanceId)
        : OldInstanceId(oldInstanceId), NewInstanceId(newInstanceId) {}
    std::int64_t OldInstanceId;
    std::int64_t NewInstanceId;
};

/// A script bore a unit at a way point.
struct NotificationBornUnit final : NamedNotification<"Model.NotificationBornUnit"> {
    explicit NotificationBornUnit(std::int64_t unitId) : UnitId(unitId) {}
    std::int64_t UnitId;
};

/// A unit entered a room.
struct NotificationRoomEntered final : NamedNotification<"Model.NotificationRoomEntered"> {
    explicit NotificationRoomEntered(std::int64_t unitId) : UnitId(unitId) {}
    std::int64_t UnitId;
};

/// The player took the income of the time away.
struct NotificationOfflineReward final : NamedNotification<"Model.NotificationOfflineReward"> {
    NotificationOfflineReward(std::int64_t offlineTicks, PricePair offlineReward)
        : OfflineTicks(offlineTicks), OfflineReward(std::move(offlineReward)) {}
    std::int64_t OfflineTicks;
    PricePair OfflineReward;
};

/// A passenger is on the way back to a parking lot.
struct NotificationParkingDeviceLocked final : NamedNotification<"Model.NotificationParkingDeviceLocked"> {
    explicit NotificationParkingDeviceLocked(std::int64_t slotIndex) : SlotIndex(slotIndex) {}
    std::int64_t SlotIndex;
};

} // namespace wardwell
