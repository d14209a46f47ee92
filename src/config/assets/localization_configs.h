/*
 * Describes the texts of the game, the texts used by the loader and the languages on offer. Texts
 * and languages are tables with many rows, while the alias file is one record whose members point
 * into the text table by id. The string given to Config is the name of the file that holds the
 * data.
 */
#pragma once

#include "config/members.h"

namespace wardwell {

/// One text of the game, named by id from the other tables.
struct LocalizationConfig final : Config<"localization"> {
    std::string Key;
    LocalizedText Text;

    void Read(FieldReader& read) override;
};

/// The texts of fixed places in the loader's interface.
struct LocalizationAliasConfig final : Config<"localizationAlias"> {
    // These members hold ids of rows, not the texts themselves; a reader fills them through Read
    // before they are resolved.
    Id<LocalizationConfig> UiErrorTitle;
    Id<LocalizationConfig> UiOkButton;
    Id<LocalizationConfig> UiLoaderErrorText;
    Id<LocalizationConfig> UiUniversalErrorPopupText;
    Id<LocalizationConfig> UiLoaderBuyProductThrobberStep1Text;
    Id<LocalizationConfig> UiLoaderBuyProductThrobberStep2Text;

    // The Ref getters go from the stored id to the row it names, so a caller gets the text's row
    // and not just its key.
    const LocalizationConfig* UiErrorTitleRef() const { return UiErrorTitle.Resolve(); }
    const LocalizationConfig* UiOkButtonRef() const { return UiOkButton.Resolve(); }
    const LocalizationConfig* UiLoaderErrorTextRef() const { return UiLoaderErrorText.Resolve(); }
    const LocalizationConfig* UiUniversalErrorPopupTextRef() const { return UiUniversalErrorPopupText.Resolve(); }
    const LocalizationConfig* UiLoaderBuyProductThrobberStep1TextRef() const {
        return UiLoaderBuyProductThrobberStep1Text.Resolve();
    }
    const LocalizationConfig* UiLoaderBuyProductThrobberStep2TextRef() const {
        return UiLoaderBuyProductThrobberStep2Text.Resolve();
    }
    void Read(FieldReader& read) override;
};

/// A language that the game can show.
struct LocalizationLanguageConfig final : Config<"localizationLanguage"> {
    std::string Key;
    std::string Title;
    std::string LocalizationFolder;
    // A list, so one language row can name several platforms, as it can several device locales
    // below.
    std::vector<std::string> AllowedPlatforms;
    std::vector<std::string> DeviceLocals;

    void Read(FieldReader& read) override;
};

} // namespace wardwell
