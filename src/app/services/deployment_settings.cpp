/*
 * Loads the ad and log upload settings from a bundled JSON resource, each section through its own
 * Read method.
 */
#include "app/services/deployment_settings.h"

#include "base/field_reader.h"
#include "base/format.h"
#include "base/json.h"
#include "platform/resources.h"

namespace wardwell {

void AdsSettings::Read(FieldReader& read) {
    read("sdkKey", SdkKey)("rewardedAdUnitId", RewardedAdUnitId)("interstitialAdUnitId", InterstitialAdUnitId);
}

void LogConfig::Read(FieldReader& read) {
    read("url", UrlToSendLog)("email", Email)("password", Passsword);
}

DeploymentSettings::DeploymentSettings(const IResources& resources) {
    const auto text = resources.Read(ResourcePath, ".json");
    // Without the resource, Ads and Logs keep their defaults and no error is raised.
    if (!text) return;
    // Parsing and field reading both sit in this block, so an Error from either ends as the same
    // JsonError.
    try {
        const auto json = ParseJson(*text);
        ReadContext context;
        FieldReader(json, context)("ads", Ads)("logUpload", Logs);
    } catch (const Error&) {
        // The reader's own message quotes the text, which may be a password.
        throw JsonError(Format("{0}.json is malformed", ResourcePath));
    }
}

} // namespace wardwell
