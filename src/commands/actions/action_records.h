#pragma once

#include <cstdint>
#include <string>

#include "base/big_integer.h"
#include "model/services/analytics_service.h"
#include "model/wallet/price_pair.h"

namespace wardwell {

struct BonusCouponConfig;
struct IRoomConfig;
struct ShopOfferConfig;
struct TriggerConfig;

/// A construction frame, and what ordering or hurrying it costs in hard currency.
struct BuyRoomCommandDto {
    std::string RoomId;
    BigInteger Price;
};

/// The cabinet that takes the place and the instance id of a finished frame.
struct CompleteFrameCommandDto {
    std::string RoomId;
    std::int64_t InstanceId = 0;
};

/// The cheat to run.
struct CheatBonusCommandDto {
    std::string CheatBonusId;
};

/// The instance id of the cabinet to speed up.
struct UpgradeCabinetTimerCommandDto {
    std::int64_t CabinetId = 0;
};

/// The instance id of the cabinet that gets a device.
struct UpgradeCabinetDevicesCountCommandDto {
    std::int64_t CabinetId = 0;
};

/// The instance id of the parking to enlarge.
struct UpgradeParkingDevicesCountCommandDto {
    std::int64_t CabinetId = 0;
};

/// The instance id of the cabinet to raise.
struct UpgradeCabinetLevelCommandDto {
    std::int64_t CabinetId = 0;
};

/// A nurse desk, by its position in the reception's list.
struct BuyRoomAtReceptionCommandDto {
    std::int64_t ReceptionId = 0;
    int RoomIndex = 0;
};

/// A drug store, and the income that its view worked out.
struct TakeIncomeDrugStoreCommandDto {
    std::int64_t DrugStoreId = 0;
    PricePair TimeReward;
};

/// The department to boost for free.
struct BoostCabinetCommandDto {
    std::string CabinetTypeId;
};

/// The department to boost for its price.
struct BoostCabinetForPriceCommandDto {
    std::string CabinetTypeId;
};

/// The location to move to.
struct MoveToLocationCommandDto {
    std::string LocationId;
};

/// The trigger that the presentation fires.
struct FireTriggerCommandDto {
    const wardwell::TriggerConfig* TriggerConfig = nullptr;
};

/// The quest to hand in.
struct CompleteQuestCommandDto {
    std::string QuestId;
};

/// The quest whose criteria were seen to be met.
struct MarkCriteriaQuestCompleteCommandDto {
    std::string QuestId;
};

/// An offer, with the amounts that depend on the earnings where it has such; otherwise they are empty.
struct BuyOfferCommandDto {
    std::string ShopOfferConfigId;
    PricePair TimeReward;
    PricePair TimePrice;
};

/// An offer to grant without its price.
struct GrabRewardCommandDto {
    const ShopOfferConfig* Config = nullptr;
    PricePair TimeReward;
};

/// A doctor, and the room to place them in.
struct SetStaffToRoomCommandDto {
    std::string StaffId;
    const IRoomConfig* RoomConfig = nullptr;
};

/// A staff member to put on duty, and the room for a doctor who has none yet.
struct AssignStaffCommandDto {
    std::string StaffId;
    const IRoomConfig* RoomConfig = nullptr;
};

/// The new director.
struct SetStaffAsDirectorCommandDto {
    std::string StaffId;
};

/// The milliseconds for which the game was closed.
struct CatchUpOfflineTicksCommandDto {
    std::int64_t OfflineTicks = 0;
};

/// The coupon to redeem.
struct UseBonusCouponCommandDto {
    const wardwell::BonusCouponConfig* BonusCouponConfig = nullptr;
};

/// The money that the player lacks, how much of it, and what to report about the occasion.
struct ShowLackOfGoldPopupCommandDto {
    std::string CurrencyId;
    BigInteger AmountId;
    wardwell::AnalyticsParameters AnalyticsParameters;
};

} // namespace wardwell
