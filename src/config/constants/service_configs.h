#pragma once

#include "base/ordered_map.h"
#include "config/economy/money_configs.h"
#include "config/members.h"

namespace wardwell {

/// The endpoints and keys of one deployment.
struct CredentialConfig final : Config<"credential"> {
    std::string AnalyticsAppKey;
    std::string AnalyticsAppTestKey;
    std::string CrashReportDsn;
    std::string HandshakeServiceUrl;
    std::string TavrinAnalyticsReportUrl;
    std::int32_t ContentVersion = 0;
    OrderedMap<std::string, std::string> HttpExternalCheckUrls;
    std::string AssetBundlesBaseUrl;
    OrderedMap<std::int32_t, std::string> AssetBundles;

    void Read(FieldReader& read) override;
};

/// What the window of the doubled-income campaign shows.
struct EarnBonusConstantsConfig final : Config<"earnBonusConstants"> {
    Id<ParameterConfig> DisplayCounterParameterId;
    Id<EffectConfig> DisplayTimerEffectId;
    Id<TimerConfig> DisplayWaitTimerId;
    PriceConfig DisplayFinalReward;
    Id<ShopSlotConfig> ShopSlotId;

    const ParameterConfig* DisplayCounterParameterIdRef() const { return DisplayCounterParameterId.Resolve(); }
    const EffectConfig* DisplayTimerEffectIdRef() const { return DisplayTimerEffectId.Resolve(); }
    const TimerConfig* DisplayWaitTimerIdRef() const { return DisplayWaitTimerId.Resolve(); }
    const ShopSlotConfig* ShopSlotIdRef() const { return ShopSlotId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// The HUD's daily-reward button.
struct HudConstantConfig final : Config<"hudConstant"> {
    Id<ShopOfferConfig> MinerOfferId;
    Id<ResourceConfig> MinerIconId;

    const ShopOfferConfig* MinerOfferIdRef() const { return MinerOfferId.Resolve(); }
    const ResourceConfig* MinerIconIdRef() const { return MinerIconId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// A reminder to come back, some days after leaving.
struct NotificationReturnConfig final : Config<"notificationReturn"> {
    std::int32_t LocalHour = 0;
    std::int32_t DelayDays = 0;
    Id<LocalizationConfig> Text;

    const LocalizationConfig* TextRef() const { return Text.Resolve(); }
    void Read(FieldReader& read) override;
};

/// The texts and quiet hours of local notifications.
struct NotificationConstantConfig final : Config<"notificationConstant"> {
    std::int32_t SilentIntervalLocalHourStart = 0;
    std::int32_t SilentIntervalLocalHourEnd = 0;
    std::vector<NotificationReturnConfig> ReturnNotifications;
    Id<LocalizationConfig> X2LocalizationId;
    Id<LocalizationConfig> OfflineIncomeLocalizationId;
    Id<LocalizationConfig> ConstructionTimerLocalizationId;

    const LocalizationConfig* X2LocalizationIdRef() const { return X2LocalizationId.Resolve(); }
    const LocalizationConfig* OfflineIncomeLocalizationIdRef() const { return OfflineIncomeLocalizationId.Resolve(); }
    const LocalizationConfig* ConstructionTimerLocalizationIdRef() const {
        return ConstructionTimerLocalizationId.Resolve();
    }
    void Read(FieldReader& read) override;
};

/// How long the rate-us popup waits between showings.
struct RateUsConstantsConfig final : Config<"rateUsConstants"> {
    std::int32_t PopupCooldownSec = 0;
    std::int32_t DeclineCooldownSec = 0;
    std::int32_t AcceptCooldownSec = 0;
    std::string AndroidAppUrl;
    std::int32_t NumberOfCloses = 0;

    void Read(FieldReader& read) override;
};

/// When a crowded department is offered a time boost.
struct TimeBoostServiceConfig final : Config<"timeBoostService"> {
    std::int32_t MinLineFillPercent = 0;
    std::int32_t MinLineFillSeconds = 0;
    std::int32_t MaxPeakLineFillPercent = 0;
    std::int32_t TimeFromLastCabinetBoostSeconds = 0;
    std::int32_t TimeFromLastUIRejectTimeSeconds = 0;
    Id<SkillConfig> NoAdsSkillId;

    const SkillConfig* NoAdsSkillIdRef() const { return NoAdsSkillId.Resolve(); }
    void Read(FieldReader& read) override;
};

} // namespace wardwell
