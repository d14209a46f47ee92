/*
 * Binds the fields of the constant file to the members of ConstantConfig. The file is listed among
 * the single records, so the manager reads it once through Constant() and hands out the same
 * object afterwards, while the audit runs this same method on an object of its own. A new constant
 * needs both a member and a line here, since a member without a line is not filled from the file.
 */
#include "config/constants/constant_config.h"

#include "base/field_reader.h"

namespace wardwell {

void ConstantConfig::Read(FieldReader& read) {
    // The quoted name selects the field in the file and the second argument receives it. Members
    // can be renamed freely, but changing a quoted name changes which field is looked up.
    read("bornBonusId", BornBonusId)("gameStartBonusId", GameStartBonusId)("softCurrencyId", SoftCurrencyId);
    read("hardCurrencyId", HardCurrencyId)("cabinetListerId", CabinetListerId);
    // Both limits are in minutes, unlike the ad times further down, which are in seconds.
    read("minOfflineMinutes", MinOfflineMinutes)("maxOfflineMinutes", MaxOfflineMinutes);
    read("offlineBonusDivider", OfflineBonusDivider)("tripleWelcomeBonusPrice", TripleWelcomeBonusPrice);
    read("welcomeNoAdsSkillId", WelcomeNoAdsSkillId)("takeMoneySound", TakeMoneySound);
    // The names of the cabinet types here begin with a capital in the file, unlike most others.
    // Keep the spelling when sorting or tidying these lines.
    read("TherapistCabinetTypeId", TherapistCabinetTypeId)("ReceptionCabinetTypeId", ReceptionCabinetTypeId);
    read("ResearchCabinetTypeId", ResearchCabinetTypeId)("openLocationWindowTriggerId", OpenLocationWindowTriggerId);
    read("openManagementWindowTriggerId", OpenManagementWindowTriggerId);
    read("openStaffWindowTriggerId", OpenStaffWindowTriggerId);
    // Another name with a leading capital, although the trigger fields just above start in lower
    // case.
    read("TapButtonChestNextTriggerId", TapButtonChestNextTriggerId);
    read("locationMoneyMultiplierSkillId", LocationMoneyMultiplierSkillId);
    read("BlockSaveStateParameterId", BlockSaveStateParameterId);
    read("adsRewardedAvailableParameterId", AdsRewardedAvailableParameterId)("supportEmail", SupportEmail);
    read("unitCurseVfxResourceId", UnitCurseVfxResourceId)("defaultBuildTimerResource", DefaultBuildTimerResource);
    read("earningMultiplierSkillId", EarningMultiplierSkillId)("earningSumSkillId", EarningSumSkillId);
    read("adsVideoLoadTimeoutSeconds", AdsVideoLoadTimeoutSeconds);
    read("adsBoostBuildingTimeSeconds", AdsBoostBuildingTimeSeconds)("spawnPhaseSkillId", SpawnPhaseSkillId);
    read("marketingCabinetTypeId", MarketingCabinetTypeId);
    read("ambulanceParkingCabinetTypeId", AmbulanceParkingCabinetTypeId)("defaultUnitExitGoal", DefaultUnitExitGoal);
    read("questDisplayCount", QuestDisplayCount)("promoCategoryId", PromoCategoryId);
    read("cabinetTimeMultSkillId", CabinetTimeMultSkillId)("offlineDurationSkillId", OfflineDurationSkillId);
    read("spawnPhaseMultiplierSkillId", SpawnPhaseMultiplierSkillId);
    read("drugStoreMultiplierSkillId", DrugStoreMultiplierSkillId);
    read("carSpawnFrequencySkillId", CarSpawnFrequencySkillId);
    read("carSpawnFrequencyMultiplierSkillId", CarSpawnFrequencyMultiplierSkillId);
    read("upgradePriceMultiplierSkillId", UpgradePriceMultiplierSkillId)("defaultDoctorId", DefaultDoctorId);
    read("displayBoostX2Count", DisplayBoostX2Count)("patientUnitTypeId", PatientUnitTypeId);
    read("illnessWeightRecalcTime", IllnessWeightRecalcTime)("prewarmBonusId", PrewarmBonusId);
    // This name ends in "ID", where the other skill fields end in "Id".
    read("cabinetBoostDurationSkillID", CabinetBoostDurationSkillID)("cardsVarianceMaximum", CardsVarianceMaximum);
    // Two separate fields whose names differ only in the ending; each has its own member.
    read("adsChestTimer", AdsChestTimer)("adsChestTimerDuration", AdsChestTimerDuration);
    read("restoreDelay", RestoreDelay)("rightMidPanelNotificationsLifetime", RightMidPanelNotificationsLifetime);
    read("rightMidPanelNotificationsDelay", RightMidPanelNotificationsDelay);
    // The two volume names differ in their last letters, "db" in the first and "Db" in the second,
    // and both start with a capital.
    read("MusicOnDecreaseVolumedb", MusicOnDecreaseVolumedb)("AmbientOnDecreaseVolumeDb", AmbientOnDecreaseVolumeDb);
    read("dailyBonusDaysLocalizationId", DailyBonusDaysLocalizationId);
}

} // namespace wardwell
