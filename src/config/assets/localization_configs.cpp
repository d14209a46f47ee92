/*
 * Binds the field names of the localization files to the members of their row types. Each call of
 * the reader returns something that can be called again, which allows the chains.
 */
#include "config/assets/localization_configs.h"

#include "base/field_reader.h"

namespace wardwell {

void LocalizationConfig::Read(FieldReader& read) {
    // The quoted names belong to the file format, so renaming a member does not require changing
    // them.
    read("key", Key)("text", Text);
}

void LocalizationAliasConfig::Read(FieldReader& read) {
    read("uiErrorTitle", UiErrorTitle)("uiOkButton", UiOkButton)("uiLoaderErrorText", UiLoaderErrorText);
    read("uiUniversalErrorPopupText", UiUniversalErrorPopupText);
    read("uiLoaderBuyProductThrobberStep1Text", UiLoaderBuyProductThrobberStep1Text);
    read("uiLoaderBuyProductThrobberStep2Text", UiLoaderBuyProductThrobberStep2Text);
}

void LocalizationLanguageConfig::Read(FieldReader& read) {
    read("key", Key)("title", Title)("localizationFolder", LocalizationFolder)("allowedPlatforms", AllowedPlatforms);
    read("deviceLocals", DeviceLocals);
}

} // namespace wardwell
