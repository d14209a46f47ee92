#include "config/constants/service_configs.h"

#include "base/field_reader.h"

namespace wardwell {

void CredentialConfig::Read(FieldReader& read) {
    read("analyticsAppKey", AnalyticsAppKey)("analyticsAppTestKey", AnalyticsAppTestKey);
    read("crashReportDsn", CrashReportDsn)("handshakeServiceUrl", HandshakeServiceUrl);
    read("tavrinAnalyticsReportUrl", TavrinAnalyticsReportUrl)("contentVersion", ContentVersion);
    read("httpExternalCheckUrls", HttpExternalCheckUrls)("assetBundlesBaseUrl", AssetBundlesBaseUrl);
    read("assetBundles", AssetBundles);
}

void EarnBonusConstantsConfig::Read(FieldReader& read) {
    read("displayCounterParameterId", DisplayCounterParameterId)("displayTimerEffectId", DisplayTimerEffectId);
    read("displayWaitTimerId", DisplayWaitTimerId)("displayFinalReward", DisplayFinalReward);
    read("shopSlotId", ShopSlotId);
}

void HudConstantConfig::Read(FieldReader& read) {
    read("minerOfferId", MinerOfferId)("minerIconId", MinerIconId);
}

void NotificationReturnConfig::Read(FieldReader& read) {
    read("localHour", LocalHour)("delayDays", DelayDays)("text", Text);
}

void NotificationConstantConfig::Read(FieldReader& read) {
    read("silentIntervalLocalHourStart", SilentIntervalLocalHourStart);
    read("silentIntervalLocalHourEnd", SilentIntervalLocalHourEnd)("returnNotifications", ReturnNotifications);
    read("x2LocalizationId", X2LocalizationId)("offlineIncomeLocalizationId", OfflineIncomeLocalizationId);
    read("constructionTimerLocalizationId", ConstructionTimerLocalizationId);
}

void RateUsConstantsConfig::Read(FieldReader& read) {
    read("popupCooldownSec", PopupCooldownSec)("declineCooldownSec", DeclineCooldownSec);
    read("acceptCooldownSec", AcceptCooldownSec)("androidAppUrl", AndroidAppUrl)("numberOfCloses", NumberOfCloses);
}

void TimeBoostServiceConfig::Read(FieldReader& read) {
    read("minLineFillPercent", MinLineFillPercent)("minLineFillSeconds", MinLineFillSeconds);
    read("maxPeakLineFillPercent", MaxPeakLineFillPercent);
    read("timeFromLastCabinetBoostSeconds", TimeFromLastCabinetBoostSeconds);
    read("timeFromLastUIRejectTimeSeconds", TimeFromLastUIRejectTimeSeconds)("noAdsSkillId", NoAdsSkillId);
}

} // namespace wardwell
