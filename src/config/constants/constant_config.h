#pragma once

#include "config/economy/money_configs.h"
#include "config/members.h"

namespace wardwell {

/// The game-wide settings, and the ids of the rows that play a fixed role.
struct ConstantConfig final : Config<"constant"> {
    Id<BonusConfig> BornBonusId;
    Id<BonusConfig> GameStartBonusId;
    Id<MoneyConfig> SoftCurrencyId;
    Id<MoneyConfig> HardCurrencyId;
    Id<CabinetListerConfig> CabinetListerId;
    std::int32_t MinOfflineMinutes = 0;
    std::int32_t MaxOfflineMinutes = 0;
    std::int32_t OfflineBonusDivider = 0;
    PriceConfig TripleWelcomeBonusPrice;
    Id<SkillConfig> WelcomeNoAdsSkillId;
    Id<SoundConfig> TakeMoneySound;
    Id<CabinetTypeConfig> TherapistCabinetTypeId;
    Id<CabinetTypeConfig> ReceptionCabinetTypeId;
    Id<CabinetTypeConfig> ResearchCabinetTypeId;
    Id<TriggerConfig> OpenLocationWindowTriggerId;
    Id<TriggerConfig> OpenManagementWindowTriggerId;
    Id<TriggerConfig> OpenStaffWindowTriggerId;
    Id<TriggerConfig> TapButtonChestNextTriggerId;
    Id<SkillConfig> LocationMoneyMultiplierSkillId;
    Id<ParameterConfig> BlockSaveStateParameterId;
    Id<ParameterConfig> AdsRewardedAvailableParameterId;
    std::string SupportEmail;
    Id<ResourceConfig> UnitCurseVfxResourceId;
    Id<ResourceConfig> DefaultBuildTimerResource;
    Id<SkillConfig> EarningMultiplierSkillId;
    Id<SkillConfig> EarningSumSkillId;
    std::int32_t AdsVideoLoadTimeoutSeconds = 0;
    std::int32_t AdsBoostBuildingTimeSeconds = 0;
    Id<SkillConfig> SpawnPhaseSkillId;
    Id<CabinetTypeConfig> MarketingCabinetTypeId;
    Id<CabinetTypeConfig> AmbulanceParkingCabinetTypeId;
    Id<UnitGoalConfig> DefaultUnitExitGoal;
    std::int32_t QuestDisplayCount = 0;
    Id<ShopCategoryConfig> PromoCategoryId;
    Id<SkillConfig> CabinetTimeMultSkillId;
    Id<SkillConfig> OfflineDurationSkillId;
    Id<SkillConfig> SpawnPhaseMultiplierSkillId;
    Id<SkillConfig> DrugStoreMultiplierSkillId;
    Id<SkillConfig> CarSpawnFrequencySkillId;
    Id<SkillConfig> CarSpawnFrequencyMultiplierSkillId;
    Id<SkillConfig> UpgradePriceMultiplierSkillId;
    Id<StaffConfig> DefaultDoctorId;
    std::int32_t DisplayBoostX2Count = 0;
    Id<UnitTypeConfig> PatientUnitTypeId;
    std::int32_t IllnessWeightRecalcTime = 0;
    Id<BonusConfig> PrewarmBonusId;
    Id<SkillConfig> CabinetBoostDurationSkillID;
    std::int32_t CardsVarianceMaximum = 0;
    Id<TimerConfig> AdsChestTimer;
    BigNumber AdsChestTimerDuration;
    std::int32_t RestoreDelay = 0;
    std::int32_t RightMidPanelNotificationsLifetime = 0;
    std::int32_t RightMidPanelNotificationsDelay = 0;
    float MusicOnDecreaseVolumedb = 0;
    float AmbientOnDecreaseVolumeDb = 0;
    Id<LocalizationConfig> DailyBonusDaysLocalizationId;

    const BonusConfig* BornBonusIdRef() const { return BornBonusId.Resolve(); }
    const BonusConfig* GameStartBonusIdRef() const { return GameStartBonusId.Resolve(); }
    const MoneyConfig* SoftCurrencyIdRef() const { return SoftCurrencyId.Resolve(); }
    const MoneyConfig* HardCurrencyIdRef() const { return HardCurrencyId.Resolve(); }
    const CabinetListerConfig* CabinetListerIdRef() const { return CabinetListerId.Resolve(); }
    const SkillConfig* WelcomeNoAdsSkillIdRef() const { return WelcomeNoAdsSkillId.Resolve(); }
    const SoundConfig* TakeMoneySoundRef() const { return TakeMoneySound.Resolve(); }
    const CabinetTypeConfig* TherapistCabinetTypeIdRef() const { return TherapistCabinetTypeId.Resolve(); }
    const CabinetTypeConfig* ReceptionCabinetTypeIdRef() const { return ReceptionCabinetTypeId.Resolve(); }
    const CabinetTypeConfig* ResearchCabinetTypeIdRef() const { return ResearchCabinetTypeId.Resolve(); }
    const TriggerConfig* OpenLocationWindowTriggerIdRef() const { return OpenLocationWindowTriggerId.Resolve(); }
    const TriggerConfig* OpenManagementWindowTriggerIdRef() const { return OpenManagementWindowTriggerId.Resolve(); }
    const TriggerConfig* OpenStaffWindowTriggerIdRef() const { return OpenStaffWindowTriggerId.Resolve(); }
    const TriggerConfig* TapButtonChestNextTriggerIdRef() const { return TapButtonChestNextTriggerId.Resolve(); }
    const SkillConfig* LocationMoneyMultiplierSkillIdRef() const { return LocationMoneyMultiplierSkillId.Resolve(); }
    const ParameterConfig* BlockSaveStateParameterIdRef() const { return BlockSaveStateParameterId.Resolve(); }
    const ParameterConfig* AdsRewardedAvailableParameterIdRef() const {
        return AdsRewardedAvailableParameterId.Resolve();
    }
    const ResourceConfig* UnitCurseVfxResourceIdRef() const { return UnitCurseVfxResourceId.Resolve(); }
    const ResourceConfig* DefaultBuildTimerResourceRef() const { return DefaultBuildTimerResource.Resolve(); }
    const SkillConfig* EarningMultiplierSkillIdRef() const { return EarningMultiplierSkillId.Resolve(); }
    const SkillConfig* EarningSumSkillIdRef() const { return EarningSumSkillId.Resolve(); }
    const SkillConfig* SpawnPhaseSkillIdRef() const { return SpawnPhaseSkillId.Resolve(); }
    const CabinetTypeConfig* MarketingCabinetTypeIdRef() const { return MarketingCabinetTypeId.Resolve(); }
    const CabinetTypeConfig* AmbulanceParkingCabinetTypeIdRef() const {
        return AmbulanceParkingCabinetTypeId.Resolve();
    }
    const UnitGoalConfig* DefaultUnitExitGoalRef() const { return DefaultUnitExitGoal.Resolve(); }
    const ShopCategoryConfig* PromoCategoryIdRef() const { return PromoCategoryId.Resolve(); }
    const SkillConfig* CabinetTimeMultSkillIdRef() const { return CabinetTimeMultSkillId.Resolve(); }
    const SkillConfig* OfflineDurationSkillIdRef() const { return OfflineDurationSkillId.Resolve(); }
    const SkillConfig* SpawnPhaseMultiplierSkillIdRef() const { return SpawnPhaseMultiplierSkillId.Resolve(); }
    const SkillConfig* DrugStoreMultiplierSkillIdRef() const { return DrugStoreMultiplierSkillId.Resolve(); }
    const SkillConfig* CarSpawnFrequencySkillIdRef() const { return CarSpawnFrequencySkillId.Resolve(); }
    const SkillConfig* CarSpawnFrequencyMultiplierSkillIdRef() const {
        return CarSpawnFrequencyMultiplierSkillId.Resolve();
    }
    const SkillConfig* UpgradePriceMultiplierSkillIdRef() const { return UpgradePriceMultiplierSkillId.Resolve(); }
    const StaffConfig* DefaultDoctorIdRef() const { return DefaultDoctorId.Resolve(); }
    const UnitTypeConfig* PatientUnitTypeIdRef() const { return PatientUnitTypeId.Resolve(); }
    const BonusConfig* PrewarmBonusIdRef() const { return PrewarmBonusId.Resolve(); }
    const SkillConfig* CabinetBoostDurationSkillIDRef() const { return CabinetBoostDurationSkillID.Resolve(); }
    const TimerConfig* AdsChestTimerRef() const { return AdsChestTimer.Resolve(); }
    const LocalizationConfig* DailyBonusDaysLocalizationIdRef() const { return DailyBonusDaysLocalizationId.Resolve(); }
    void Read(FieldReader& read) override;
};

} // namespace wardwell
