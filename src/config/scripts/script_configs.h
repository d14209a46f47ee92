#pragma once

#include "config/economy/money_configs.h"
#include "config/members.h"

namespace wardwell {

/// A named script that changes the player's state.
struct BonusConfig final : Config<"bonus"> {
    std::string Key;
    std::string Title;
    RawCommand Command;

    void Read(FieldReader& read) override;
};

/// A named script that yields a condition.
struct RestrictionConfig final : Config<"restriction"> {
    std::string Key;
    std::string Title;
    RawCommand Command;

    void Read(FieldReader& read) override;
};

/// A named event that can be fired and counted.
struct TriggerConfig final : Config<"trigger"> {
    std::string Key;
    std::string Title;
    bool CanBeCalledByClient = false;

    void Read(FieldReader& read) override;
};

/// A named counter of the player.
struct ParameterConfig final : Config<"parameter"> {
    std::string Key;
    std::string Title;

    void Read(FieldReader& read) override;
};

/// A named timer of the player.
struct TimerConfig final : Config<"timer"> {
    std::string Key;
    std::string Title;

    void Read(FieldReader& read) override;
};

/// A one-time gift to the listed devices.
struct BonusCouponConfig final : Config<"bonusCoupon"> {
    std::string Key;
    std::string Title;
    std::vector<std::string> Devices;
    Id<BonusConfig> BonusId;

    const BonusConfig* BonusIdRef() const { return BonusId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// A developer's shortcut.
struct CheatBonusConfig final : Config<"cheatBonus"> {
    std::string Key;
    std::string Title;
    std::int32_t Order = 0;
    bool IsHidden = false;
    RawCommand Command;

    void Read(FieldReader& read) override;
};

/// One reward of a daily-bonus track.
struct DailyBonusRewardConfig final : Config<"dailyBonusReward"> {
    std::int32_t Days = 0;
    PriceConfig RewardMoneyPerDay;
    std::int32_t ActivationCooldown = 0;
    RawCommand CompleteBonus;
    std::string Rarity;
    Id<ResourceConfig> ResourceId;
    Id<ResourceConfig> UiDailyBonusHintResourseId;
    Id<LocalizationConfig> LocalizationDecriptionId;
    Id<LocalizationConfig> LocalizationHintId;

    const ResourceConfig* ResourceIdRef() const { return ResourceId.Resolve(); }
    const ResourceConfig* UiDailyBonusHintResourseIdRef() const { return UiDailyBonusHintResourseId.Resolve(); }
    const LocalizationConfig* LocalizationDecriptionIdRef() const { return LocalizationDecriptionId.Resolve(); }
    const LocalizationConfig* LocalizationHintIdRef() const { return LocalizationHintId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// A track of daily rewards.
struct DailyBonusConfig final : Config<"dailyBonus"> {
    std::string Key;
    LocalizedText Title;
    std::vector<DailyBonusRewardConfig> Reward;

    void Read(FieldReader& read) override;
};

} // namespace wardwell
