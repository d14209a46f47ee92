/*
 * Checks the arithmetic of cabinet economics: upgrade prices, earnings, work durations and offline
 * income. The tests build a small hospital with one patched therapy cabinet and a set of location
 * skills, then ask the checker for numbers worked out by hand. Most of the expected values sit
 * where rounding shows, so a change in the order of operations or in the precision of a multiplier
 * breaks them.
 */
#include "model/rules/cabinet_checker.h"

#include <gtest/gtest.h>

#include "base/format.h"
#include "model/rooms/cabinet_entity.h"
#include "support/base/throws.h"
#include "support/headless/fixture_hospital.h"

namespace wardwell {
namespace {

/// A hospital whose therapy cabinet is changed as given, at a location that grants the given skills.
struct Economy : FixtureHospital {
    // All patches are made before Start. The skills are joined by commas, and an empty map gives
    // an empty list.
    explicit Economy(std::string_view therapy, const std::map<std::string, int>& skills = {}) {
        std::string list;
        for (const auto& [id, value] : skills)
            list += Format(R"({0}{{"skillId": "{1}", "value": "{2}"}})", list.empty() ? "" : ",", id, value);
        Patch("location", "village", Format(R"({{"skills": [{0}]}})", list));
        Patch("cabinet", "therapy_1", therapy);
        // One skill id serves as both the time and the price multiplier, so a test that grants
        // noAds moves durations and upgrade prices alike.
        Patch("cabinetType", "therapy", R"({"timeMultSkillId": "noAds", "upgradePriceMultiplierSkillId": "noAds"})");
        Start();
    }

    const CabinetChecker& Checker() const { return Get<CabinetChecker>(); }
    CabinetEntity& Therapy() const { return Cabinet("therapy"); }
    BigInteger LevelCost(int level) const {
        return Checker().CalculateLevelUpgradeCost(Therapy().Config(), level).Amount;
    }
};

TEST(CabinetChecker, PricesGrowByTheSinglePrecisionMultiplierToTheLastDigit) {
    struct Case {
        const char* Base;
        const char* Multiplier;
        int Power;
        const char* Price;
    };
    // The multiplier goes through single precision and keeps six decimals: 1.009 prices as
    // 1.008999 and 20.123457 as 20.123456, while 1.013 and 1.15 stay whole. The price itself is
    // cut, not rounded: 1000 * 1.15 * 1.15 = 1322.5 gives 1322.
    for (const auto& [base, multiplier, power, price] : {
             Case{"1000", "1.15", 2, "1322"},
             Case{"1000", "1.15", 300, "1619392434804194076942"},
             Case{"1e12", "1.009", 1, "1008999000000"},
             Case{"1e12", "1.013", 1, "1013000000000"},
             Case{"1e12", "20.123457", 1, "20123456000000"},
         }) {
        const Economy game(Format(R"({{"timeUpgradeCostBase": "{0}", "timeUpgradeCostMultiplier": {1},
            "cabinetUpgradeCost": {{"cabinetUpgradeCostFunction": {{"base": "{0}", "multiplier": {1}}}}}}})",
                                  base, multiplier));
        EXPECT_EQ(game.LevelCost(power).ToString(), price);
        // The timer's exponent is one below its level, hence power + 1 for the same price.
        EXPECT_EQ(game.Checker().CalculateTimerUpgradeCost(game.Therapy().Config(), power + 1).Amount.ToString(),
                  price);
    }
}

TEST(CabinetChecker, DiscountsAddUpTruncateTowardsZeroAndSpareTheTimer) {
    const Economy game(
        R"({"cabinetUpgradeCost": {"cabinetUpgradeCostFunction": {"base": "1000", "multiplier": 1.15}}})",
        {{"upgradePrice", -4}, {"noAds", -6}});
    // The percentages add up to -10. A tenth of 1322 is 132.2, cut to 132, and 1322 - 132 = 1190.
    // Cutting the final 1189.8 instead would give 1189.
    EXPECT_EQ(game.LevelCost(2), 1190);
    EXPECT_EQ(game.Checker().CalculateTimerUpgradeCost(game.Therapy().Config(), 2).Amount, 100);
}

TEST(CabinetChecker, TheNextLevelIsPricedByTheTierThatHasIt) {
    const Economy game(R"({"cabinetUpgradeCost": {"cabinetUpgradeCostTable": {"costMoneySequenceId": "xrayLevels"}}})");
    // A price of -1 stands for no next level. The loop ends on level 5, and the cap check below
    // relies on the cabinet still being there.
    for (const auto& [level, price] : {std::pair{0, 200}, {1, 300}, {2, 160}, {5, -1}}) {
        game.Therapy().SetLevel(level);
        EXPECT_EQ(game.Checker().CalculateNextLevelUpgradeCost(game.Therapy()).Amount, price) << level;
    }
    EXPECT_EQ(game.Checker().CheckLevelUpgradeAvailable(game.Therapy()), CabinetErrors::UpgradeCapReached);
    // Asking for a level beyond the money table throws; the last price is not reused.
    EXPECT_ERROR(game.LevelCost(7), Error, "Not enough values in money table");
}

TEST(CabinetChecker, ACabinetWithoutACostKindCannotBePriced) {
    EXPECT_ERROR(Economy(R"({"cabinetUpgradeCost": {}})").LevelCost(2), Error,
                 "Cabinet therapy_1: Unknown upgrade cost strategy, can't calculate cost");
}

TEST(CabinetChecker, APriceThatWouldTakeMinutesToWorkOutFailsAtOnce) {
    const Economy game(R"({"cabinetUpgradeCost": {"cabinetUpgradeCostFunction": {"base": "1", "multiplier": 1.1}}})");
    // The result would have about 83 million digits (2,000,000,000 * log10 of 1.1), so the size
    // has to be refused before the power is worked out.
    EXPECT_THROW(game.LevelCost(2'000'000'000), OverflowError);
}

TEST(CabinetChecker, EarningsGrowLinearlyAndTakeBothPercentages) {
    const Economy game(R"({"minLevel": 40, "profitBase": "13", "profitMutiplier": 0.35, "profitLevelMultiplier": "7"})",
                       {{"earningSum", 33}, {"earningMultiplier", 10}});
    // Only the first result below depends on this level. The second sees the config alone, which
    // is why it is lower, 272 against 279.
    game.Therapy().SetLevel(2);
    EXPECT_EQ(game.Checker().CalculateEarningByLevel(game.Therapy()), 279);
    EXPECT_EQ(game.Checker().CalculateEarningByConfig(game.Therapy().Config()), 272);
}

TEST(CabinetChecker, DurationsFollowTheTimerTheSkillsAndTheBoost) {
    struct Case {
        const char* Seconds;
        int TimerLevel;
        std::map<std::string, int> Skills;
        int Duration;
    };
    // Base times are in seconds, results in milliseconds. Time skills add up before they apply:
    // -15 and -5 take 20 percent off 20,000 and leave 16,000. The boost replaces the whole result
    // with its own value, so the -15 beside it has no effect.
    for (const auto& [seconds, timerLevel, skills, duration] : {
             Case{"30", 3, {}, 20'000},
             Case{"2.3", 1, {}, 2300}, // Double precision would give 2299.
             Case{"30", 3, {{"cabinetTime", -15}, {"noAds", -5}}, 16'000},
             Case{"0.7", 1, {{"cabinetTime", -33}}, 469},
             Case{"30", 3, {{"cabinetTime", -15}, {"therapyBoost", 750}}, 750},
         }) {
        const Economy game(Format(R"({{"timeBase": {0}, "timeLevelDenominator": 0.5}})", seconds), skills);
        game.Therapy().SetTimerUpgradeLevel(timerLevel);
        EXPECT_EQ(game.Checker().CalculateWorkDuration(game.Therapy()), duration);
    }
}

TEST(CabinetChecker, OfflineIncomeCountsWholeMinutesOfEveryDevice) {
    const Economy game(R"({"timeBase": 7})");
    // With a second device the cabinet earns 2 * 10 * 60 / 7 = 171.4 a minute, cut to 171.
    game.Therapy().CreateAndAddDevice();
    EXPECT_EQ(game.Checker().CalculateEarningPerMinute(game.Therapy()), 171);
    // The nurse adds 30 a minute, and the offline divider is 2.
    for (const auto& [ticks, income] : {std::pair{59'999, 0}, {60'000, 100}, {239'999, 301}})
        EXPECT_EQ(game.Checker().CalculateOfflineIncome(ticks).Amount, income);
}

} // namespace
} // namespace wardwell
