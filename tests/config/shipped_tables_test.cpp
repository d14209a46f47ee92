/*
 * Audits the tables in the content folder with unknown fields rejected, then loads each language
 * they list and looks up every text key the audit collected, so a stray field or an untranslated
 * text fails.
 */
#include <gmock/gmock.h>

#include "config/config_audit.h"
#include "config/configs.h"
#include "support/base/test_configs.h"

namespace wardwell {
namespace {

using ::testing::IsEmpty;

constexpr std::string_view TablesFolder = "content/Data/Configs/common";

TEST(ShippedTables, ReadWholeAndHaveEveryTextInEveryLanguage) {
    const auto report = AuditConfigs(SourceFolderStorage(TablesFolder), UnknownFields::Reject);
    EXPECT_THAT(report.Errors, IsEmpty());
    EXPECT_THAT(report.Warnings, IsEmpty());

    ConfigManager manager(SourceFolderStorage(TablesFolder), SourceFolderStorage("content/Data/Configs/localization"));
    for (const auto& [code, language] : manager.LocalizationLanguageTable()) {
        // Switches the one manager over, so this language's lookups must finish before the next
        // pass.
        manager.InitializeLocalizationDictionary(language.LocalizationFolder);
        for (const auto& key : report.TextKeys) EXPECT_NO_THROW(manager.Localize(key)) << code << ": " << key;
    }
}

} // namespace
} // namespace wardwell
