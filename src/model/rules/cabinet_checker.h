#pragma once

#include <cstdint>
#include <string_view>

#include "base/big_integer.h"
#include "model/services/data_provider.h"
#include "model/wallet/price_pair.h"

namespace wardwell {

class CabinetEntity;
class ISkillResolver;
class ParkingEntity;
class RoomContainer;
class Wallet;
struct CabinetConfig;
struct ParkingConfig;
struct RoomTypeConfig;

enum class CabinetErrors { Success, NoMoney, UpgradeCapReached };

std::string_view ToString(CabinetErrors error);

/// The economy of cabinets: what upgrades cost, what a treatment earns and how long it takes. Prices are exact
/// integers made from single-precision multipliers, so the order of the operations is part of each rule.
class CabinetChecker {
public:
    /// The amount of a next level that does not exist.
    static constexpr int NoUpgradeAmount = -1;

    CabinetChecker(const Wallet& wallet, const IConfigManager& configManager, const ISkillResolver& skills,
                   const IDataProvider<RoomContainer>& rooms)
        : _wallet(wallet), _configManager(configManager), _skills(skills), _rooms(rooms) {}

    CabinetErrors CheckDeviceCountUpgradeAvailable(const CabinetEntity& cabinet) const;
    CabinetErrors CheckParkingDeviceCountUpgradeAvailable(const ParkingEntity& parking) const;
    CabinetErrors CheckLevelUpgradeAvailable(const CabinetEntity& cabinet) const;
    CabinetErrors CheckTimerUpgradeAvailable(const CabinetEntity& cabinet) const;

    /// The cost of reaching `level`.
    PricePair CalculateTimerUpgradeCost(const CabinetConfig& config, int level) const;
    PricePair CalculateLevelUpgradeCost(const CabinetConfig& config, int level) const;
    /// Null beyond the last level.
    const PriceConfig* CalculateDeviceCountUpgradePrice(const CabinetConfig& config, int nextLevel) const;
    const PriceConfig* CalculateParkingDeviceCountUpgradePrice(const ParkingConfig& config, int nextLevel) const;
    PricePair CalculateNextLevelUpgradeCost(const CabinetEntity& cabinet) const;

    /// What one treatment pays.
    BigInteger CalculateEarningByLevel(const CabinetEntity& cabinet) const;
    /// What one treatment pays at the first level of a tier.
    BigInteger CalculateEarningByConfig(const CabinetConfig& config) const;
    BigInteger CalculateEarningByDeviceCount(const CabinetEntity& cabinet) const;

    /// In milliseconds. A treatment that waits for a tap lasts from `tailTimeAdjustment` until `NeverTick`.
    std::int64_t CalculateWorkDuration(const CabinetEntity& cabinet, std::int64_t tailTimeAdjustment = 0) const;
    /// The duration by the timer level alone, without boost or skills.
    std::int64_t CalculateWorkBaseDuration(const CabinetEntity& cabinet) const;

    BigInteger CalculateEarningPerMinute(const CabinetEntity& cabinet) const;
    BigInteger CalculateTotalEarningsPerMinute(const BigInteger& minutes) const;
    PricePair CalculateOfflineIncome(std::int64_t ticks) const;

    bool IsCabinetBoosted(std::string_view timeBoostSkillId, const RoomTypeConfig* roomType) const;

private:
    CabinetErrors CheckPrice(const PriceConfig* price) const;
    CabinetErrors CheckPrice(const PricePair& price) const;
    BigInteger CalculateEarning(const CabinetConfig& config, int absoluteLevel) const;
    BigInteger Skill(std::string_view skillId, const CabinetConfig& config) const;
    PricePair InSoftCurrency(BigInteger amount) const;

    const Wallet& _wallet;
    const IConfigManager& _configManager;
    const ISkillResolver& _skills;
    const IDataProvider<RoomContainer>& _rooms;
};

} // namespace wardwell
