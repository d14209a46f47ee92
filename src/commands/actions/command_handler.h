#pragma once

#include <cstdint>
#include <string_view>

#include "base/big_integer.h"
#include "model/services/analytics_service.h"
#include "model/wallet/price_pair.h"

namespace wardwell {

struct BonusCouponConfig;
struct IRoomConfig;
struct ShopOfferConfig;
struct TriggerConfig;

/// Everything the player can do to the game. Each action runs, tells the listeners and saves before it returns; one
/// that is not allowed throws, having paid and changed nothing.
class ICommandHandler {
public:
    virtual ~ICommandHandler() = default;

    /// Orders a construction frame whose offer has been paid for already.
    virtual void BuyRoom(std::string_view roomConfigId) = 0;
    virtual void BuyRoomGold(std::string_view roomConfigId, const BigInteger& price) = 0;
    /// Takes the key of the finished cabinet and the frame's instance id.
    virtual void CompleteFrame(std::string_view roomConfigId, std::int64_t instanceId) = 0;
    virtual void SpeedUpFrameByGold(std::string_view roomConfigId, const BigInteger& price) = 0;
    virtual void SpeedUpFrameByAds(std::string_view roomConfigId) = 0;
    virtual void UpgradeCabinetTimer(std::int64_t cabinetId) = 0;
    virtual void UpgradeCabinetDevicesCount(std::int64_t cabinetId) = 0;
    virtual void UpgradeCabinetLevel(std::int64_t cabinetId) = 0;
    virtual void BuyRoomAtReceptionCommand(std::int64_t receptionId, int roomIndex) = 0;
    virtual void TakeIncomeDrugStore(std::int64_t drugStoreId, const PricePair& timeReward) = 0;
    virtual void BoostCabinet(std::string_view cabinetTypeId) = 0;
    virtual void BoostCabinetForPrice(std::string_view cabinetTypeId) = 0;
    virtual void UpgradeParkingDevicesCount(std::int64_t cabinetId) = 0;
    virtual void MoveToLocation(std::string_view locationId) = 0;
    /// Does nothing without a trigger.
    virtual void FireTrigger(const TriggerConfig* triggerConfig) = 0;
    virtual void CompleteQuest(std::string_view questId) = 0;
    virtual void MarkCriteriaQuestComplete(std::string_view configKey) = 0;
    virtual void FinishCurrentDialog() = 0;
    virtual void TakeOfflineHardReward() = 0;
    virtual void TakeOfflineReward() = 0;
    virtual void TakeOfflineAdsReward() = 0;
    virtual void MinerTakeReward() = 0;
    virtual void BuyOfferWithTimePrice(std::string_view shopOfferConfigId, const PricePair& timePrice) = 0;
    virtual void BuyOfferWithTimeReward(std::string_view shopOfferConfigId, const PricePair& timeReward) = 0;
    virtual void BuyOffer(std::string_view shopOfferConfigId) = 0;
    virtual void SetStaffToRoom(std::string_view staffId, const IRoomConfig* roomConfig) = 0;
    virtual void AssignStaff(std::string_view staffId, const IRoomConfig* roomConfig) = 0;
    virtual void SetStaffAsDirector(std::string_view staffId) = 0;
    virtual void GrabReward(const ShopOfferConfig& config, const PricePair& timeReward) = 0;
    virtual void UseBonusCoupon(const BonusCouponConfig& config) = 0;
    /// Changes nothing, so it does not save.
    virtual void ShowLackOfGoldPopup(std::string_view currency, const BigInteger& amount,
                                     const AnalyticsParameters& analyticsParameters) = 0;
};

} // namespace wardwell
