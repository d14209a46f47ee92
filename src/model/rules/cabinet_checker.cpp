/*
 * Works out cabinet prices, earnings and treatment times from the configs, the cabinet's levels
 * and the skills of its room type, and compares prices with the wallet. The checks calculate the
 * price of the next step and hand it to CheckPrice; a missing step becomes UpgradeCapReached.
 * Earnings build up from one treatment to the cabinet's devices, to a minute, and then to the
 * whole hospital for offline income. Nothing is cached or changed here, so a result holds only
 * until levels, skills or money change.
 */
#include "model/rules/cabinet_checker.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "base/error.h"
#include "base/format.h"
#include "base/numeric.h"
#include "config/constants/constant_config.h"
#include "config/i_config_manager.h"
#include "config/rooms/facility_configs.h"
#include "model/parking/parking_entity.h"
#include "model/rooms/cabinet_entity.h"
#include "model/rooms/room_container.h"
#include "model/skills/skill_resolver_interfaces.h"
#include "model/wallet/wallet.h"

namespace wardwell {
namespace {

/// The one of the fixed-point numbers.
constexpr int ExpandingMult = 1'000'000;
constexpr std::int64_t MillisecondsPerMinute = 60'000;

// The product is rounded to single precision before it is widened, and prices depend on that. A
// multiplier of 1.15F gives exactly 1,150,000 here, while the same product in double precision
// would be about 1,149,999.976.
BigInteger ToFixedPoint(float multiplier) {
    const float expanded = multiplier * float{ExpandingMult};
    return BigInteger::FromDouble(expanded);
}

// Multiplies first and divides once at the end, so no fraction is lost between steps. A base of
// 100 that grows twice by 1.5 is 100 * 1,500,000^2 / 1,000,000^2 = 225, and zero times gives the
// base back.
BigInteger GrownBy(const BigInteger& base, float multiplier, int times) {
    // The powers are exact, so their length decides how long this takes.
    constexpr std::int64_t MostDigits = 700'000;
    const auto factor = ToFixedPoint(multiplier);
    // Estimates the digits of the larger power before working it out. The one of the fixed-point
    // numbers takes part because its power is calculated even for a small multiplier, and the
    // negated factor covers a multiplier below zero. With 1.5 there are seven digits, so 100,000
    // times still passes and 100,001 is refused.
    if (std::ssize(std::max<BigInteger>({factor, -factor, ExpandingMult}).ToString()) * times > MostDigits)
        throw OverflowError(Format("A price that grows {0} times by {1} cannot be worked out", times, multiplier));
    return base * BigInteger::Pow(factor, times) / BigInteger::Pow(ExpandingMult, times);
}

// The function grows `level` times, so level 1 already costs the base times the multiplier: with a
// base of 100 and 1.5, level 1 costs 150 and level 2 costs 225. The table counts from one, so
// level 2 reads its second number, and a level outside it is an error rather than a cap.
BigInteger BaseLevelCost(const CabinetConfig& config, int level) {
    if (const auto* function = config.CabinetUpgradeCost.As<CabinetUpgradeCostFunctionConfig>())
        return GrownBy(function->Base(), function->Multiplier, level);
    if (const auto* table = config.CabinetUpgradeCost.As<CabinetUpgradeCostTableConfig>()) {
        const auto& numbers = Required(table->CostMoneySequenceIdRef(), "The money sequence of a cabinet").Numbers();
        if (level < 1 || level > std::ssize(numbers)) throw Error("Not enough values in money table");
        return numbers[static_cast<std::size_t>(level - 1)];
    }
    throw Error("Cabinet " + config.Key + ": Unknown upgrade cost strategy, can't calculate cost");
}

// Numbers count from one. Of three steps, number 3 gives the last and number 4 gives null, which
// CheckPrice reads as the cap. The pointer leads into the config's own vector.
const PriceConfig* PriceOfStep(const std::vector<DeviceConfig>& steps, int number) {
    return number >= 1 && number <= std::ssize(steps) ? &steps[static_cast<std::size_t>(number - 1)].Price : nullptr;
}

const CabinetTypeConfig& CabinetTypeOf(const CabinetConfig& config) {
    return Required(config.CabinetTypeIdRef(), "The cabinet type of a cabinet");
}

} // namespace

std::string_view ToString(CabinetErrors error) {
    // The names must stay in the order of the enum. A value outside it makes `at` throw.
    return std::array{"Success", "NoMoney", "UpgradeCapReached"}.at(static_cast<std::size_t>(error));
}

CabinetErrors CabinetChecker::CheckDeviceCountUpgradeAvailable(const CabinetEntity& cabinet) const {
    return CheckPrice(CalculateDeviceCountUpgradePrice(cabinet.Config(), cabinet.DevicesCount() + 1));
}

CabinetErrors CabinetChecker::CheckParkingDeviceCountUpgradeAvailable(const ParkingEntity& parking) const {
    return CheckPrice(CalculateParkingDeviceCountUpgradePrice(parking.Config(), parking.Level() + 1));
}

CabinetErrors CabinetChecker::CheckLevelUpgradeAvailable(const CabinetEntity& cabinet) const {
    const auto cost = CalculateNextLevelUpgradeCost(cabinet);
    // The marker amount must be caught before the wallet is asked, as it is not a real price.
    return cost.Amount == NoUpgradeAmount ? CabinetErrors::UpgradeCapReached : CheckPrice(cost);
}

CabinetErrors CabinetChecker::CheckTimerUpgradeAvailable(const CabinetEntity& cabinet) const {
    // The cap comes from the cabinet's type and is tested first, because the cost formula itself
    // has no upper end.
    if (cabinet.TimerUpgradeLevel() >= cabinet.Type().MaxTimerUpgrades) return CabinetErrors::UpgradeCapReached;
    return CheckPrice(CalculateTimerUpgradeCost(cabinet.Config(), cabinet.TimerUpgradeLevel() + 1));
}

PricePair CabinetChecker::CalculateTimerUpgradeCost(const CabinetConfig& config, int level) const {
    // Grows one time fewer than the level: with a base of 100 and 1.5, level 1 costs 100 and level
    // 2 costs 150.
    return InSoftCurrency(GrownBy(config.TimeUpgradeCostBase(), config.TimeUpgradeCostMultiplier, level - 1));
}

PricePair CabinetChecker::CalculateLevelUpgradeCost(const CabinetConfig& config, int level) const {
    const auto cost = BaseLevelCost(config, level);
    // The two percentages are added, not compounded. With 10 and -30 a cost of 200 becomes 200 +
    // 200 * -20 / 100 = 160.
    const auto percent = Skill(_configManager.Constant().UpgradePriceMultiplierSkillId, config) +
                         Skill(CabinetTypeOf(config).UpgradePriceMultiplierSkillId, config);
    return InSoftCurrency(cost + cost * percent / 100);
}

const PriceConfig* CabinetChecker::CalculateDeviceCountUpgradePrice(const CabinetConfig& config, int nextLevel) const {
    return PriceOfStep(CabinetTypeOf(config).Devices, nextLevel);
}

const PriceConfig* CabinetChecker::CalculateParkingDeviceCountUpgradePrice(const ParkingConfig& config,
                                                                           int nextLevel) const {
    return PriceOfStep(config.Levels, nextLevel);
}

PricePair CabinetChecker::CalculateNextLevelUpgradeCost(const CabinetEntity& cabinet) const {
    // Levels run on across tiers. If the cabinet is at level 25 and its tier ends there, level 26
    // is priced by the next tier's config, provided that one reaches so far. Without such a tier
    // the marker amount is returned.
    const int next = CheckedAdd(cabinet.AbsoluteLevel(), 1);
    for (const CabinetConfig* tier : {&cabinet.Config(), cabinet.Config().NextCabinetIdRef()})
        if (tier && next <= tier->MaxLevel) return CalculateLevelUpgradeCost(*tier, next);
    return InSoftCurrency(NoUpgradeAmount);
}

BigInteger CabinetChecker::CalculateEarningByLevel(const CabinetEntity& cabinet) const {
    return CalculateEarning(cabinet.Config(), cabinet.AbsoluteLevel());
}

BigInteger CabinetChecker::CalculateEarningByConfig(const CabinetConfig& config) const {
    return CalculateEarning(config, config.MinLevel);
}

BigInteger CabinetChecker::CalculateEarningByDeviceCount(const CabinetEntity& cabinet) const {
    return CalculateEarningByLevel(cabinet) * cabinet.DevicesCount();
}

std::int64_t CabinetChecker::CalculateWorkDuration(const CabinetEntity& cabinet,
                                                   std::int64_t tailTimeAdjustment) const {
    const auto& config = cabinet.Config();
    const auto& type = cabinet.Type();
    // A duration shortened by the adjustment ends exactly at NeverTick when it is added to that
    // starting time.
    if (type.DeviceMechanic.As<DeviceMechanicClickOnUnitConfig>())
        return WrappingSubtract(NeverTick, tailTimeAdjustment);
    // The boost skill is both the flag and the boosted duration.
    if (cabinet.IsBoosted(this)) return Skill(type.TimeBoostSkillId, config).ToInt64();

    const auto base = CalculateWorkBaseDuration(cabinet);
    // Both skills are percentages of the base, and a negative sum shortens the treatment: 4,000 ms
    // with -25 gives 3,000 ms.
    const auto percent =
        Skill(_configManager.Constant().CabinetTimeMultSkillId, config) + Skill(type.TimeMultSkillId, config);
    return CheckedAdd(base, CheckedCast<std::int64_t>(percent.ToDouble() * static_cast<double>(base) / 100.0));
}

std::int64_t CabinetChecker::CalculateWorkBaseDuration(const CabinetEntity& cabinet) const {
    // Each timer level beyond the first adds `TimeLevelDenominator` treatments a minute.
    const float seconds = cabinet.Config().TimeBase;
    const float gain = cabinet.Config().TimeLevelDenominator;
    const auto upgrades = static_cast<float>(cabinet.TimerUpgradeLevel() - 1);
    // Adds the gain to the treatments per minute and turns the sum back into a time. With 10
    // seconds, a gain of 2 and timer level 4, this is 10 * 60 / (10 * 2 * 3 + 60) * 1000 = 5,000
    // ms, or 12 treatments a minute instead of 6. Timer level 1 gives the plain 10,000 ms.
    const float milliseconds = seconds * 60.0F / (seconds * gain * upgrades + 60.0F) * 1000.0F;
    return CheckedCast<std::int64_t>(milliseconds);
}

BigInteger CabinetChecker::CalculateEarningPerMinute(const CabinetEntity& cabinet) const {
    const auto total = CalculateEarningByDeviceCount(cabinet);
    const auto duration = CalculateWorkDuration(cabinet);
    // Must come before the division, which would otherwise give infinity.
    if (duration == 0) return 0;
    const double treatments = double{MillisecondsPerMinute} / static_cast<double>(duration);
    // The rate goes through fixed point to keep its fraction. At 5,000 ms there are 12 treatments
    // a minute, so a total of 50 earns 600.
    return total * BigInteger::FromDouble(treatments * ExpandingMult) / ExpandingMult;
}

BigInteger CabinetChecker::CalculateTotalEarningsPerMinute(const BigInteger& minutes) const {
    BigInteger sum;
    for (const auto& cabinet : _rooms.Value().RoomsOf<CabinetEntity>()) sum += CalculateEarningPerMinute(*cabinet);
    return sum * minutes;
}

PricePair CabinetChecker::CalculateOfflineIncome(std::int64_t ticks) const {
    // Only whole minutes count: 119,999 ticks pay for one. The divider is applied last, to the sum
    // for the whole absence.
    return InSoftCurrency(CalculateTotalEarningsPerMinute(ticks / MillisecondsPerMinute) /
                          _configManager.Constant().OfflineBonusDivider);
}

bool CabinetChecker::IsCabinetBoosted(std::string_view timeBoostSkillId, const RoomTypeConfig* roomType) const {
    return _skills.GetSkillForRoom(timeBoostSkillId, roomType) > 0;
}

CabinetErrors CabinetChecker::CheckPrice(const PriceConfig* price) const {
    if (!price) return CabinetErrors::UpgradeCapReached;
    // Compares within the price's own currency, and having exactly the amount is enough.
    return _wallet.Amount(price->MoneyId) < price->Amount() ? CabinetErrors::NoMoney : CabinetErrors::Success;
}

CabinetErrors CabinetChecker::CheckPrice(const PricePair& price) const {
    return _wallet.CanPay(price) ? CabinetErrors::Success : CabinetErrors::NoMoney;
}

BigInteger CabinetChecker::CalculateEarning(const CabinetConfig& config, int absoluteLevel) const {
    const auto& constant = _configManager.Constant();
    // Profit grows by a fixed step for each level above the first. With a base of 10, a step of
    // 0.5 and level 5 this is 12,000,000, which stands for 12, and a level multiplier of 3 makes
    // it 36.
    const auto expanded =
        config.ProfitBase() * ExpandingMult + ToFixedPoint(config.ProfitMutiplier) * (BigInteger(absoluteLevel) - 1);
    const auto earning = config.ProfitLevelMultiplier() * expanded / ExpandingMult;
    const auto sumPercent = 100 + Skill(constant.EarningSumSkillId, config);
    const auto multiplierPercent = 100 + Skill(constant.EarningMultiplierSkillId, config);
    // The two bonuses compound: 36 with 25 and 100 percent is 36 * 125 * 200 / 100 / 100 = 90.
    // Dividing last keeps small earnings from losing their bonus.
    return earning * sumPercent * multiplierPercent / 100 / 100;
}

BigInteger CabinetChecker::Skill(std::string_view skillId, const CabinetConfig& config) const {
    return _skills.GetSkillForRoom(skillId, config.RoomTypeIdRef());
}

PricePair CabinetChecker::InSoftCurrency(BigInteger amount) const {
    return {_configManager.Constant().SoftCurrencyIdRef(), std::move(amount)};
}

} // namespace wardwell
