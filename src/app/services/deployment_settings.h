#pragma once

#include <string>

namespace wardwell {

class FieldReader;
class IResources;

/// The app's account at the ad service.
struct AdsSettings {
    std::string SdkKey;
    std::string RewardedAdUnitId;
    std::string InterstitialAdUnitId;

    void Read(FieldReader& read);
};

/// Where logs are uploaded. Only the address is ever sent.
struct LogConfig {
    std::string UrlToSendLog;
    std::string Email;
    std::string Passsword;

    void Read(FieldReader& read);
};

/// The settings that belong to one build of the app, and that downloaded content therefore cannot change.
struct DeploymentSettings {
    static constexpr const char* ResourcePath = "Data/Deployment";

    /// Without the resource, everything is empty.
    explicit DeploymentSettings(const IResources& resources);

    AdsSettings Ads;
    LogConfig Logs;
};

} // namespace wardwell
