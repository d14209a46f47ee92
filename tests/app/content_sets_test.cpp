#include <gmock/gmock.h>

#include "app/services/config_sets/config_storages.h"
#include "app/services/localization/language_manager.h"
#include "app/services/localization/localization_manager.h"
#include "base/json.h"
#include "config/assets/localization_configs.h"
#include "config/constants/service_configs.h"
#include "config/i_config_manager.h"
#include "platform/files.h"
#include "platform/settings_store.h"
#include "support/game/test_game.h"

namespace wardwell {
namespace {

namespace fs = std::filesystem;

struct ContentSets : testing::Test {
    TestGame Game;
    const ConfigSetFolders Folders{Game.Outside().Data()};

    void Stage(int contentVersion) {
        fs::create_directories(Folders.Staged);
        fs::copy(SourcePath("content/Data/Configs/common"), Folders.Staged / "common");
        auto credential = ParseJson(ReadFile(Folders.Staged / "common/credential.json"));
        credential["contentVersion"] = contentVersion;
        WriteFile(Folders.Staged / "common/credential.json", WriteJson(credential));
        WriteFile(Folders.Staged / "manifest.json", "{}");
    }
    int VersionAtNextStart() {
        Game.Relaunch();
        return Game.Get<IConfigManager>().Credential().ContentVersion;
    }
};

TEST_F(ContentSets, ACompleteStagedSetReplacesTheInstalledOne) {
    Stage(70);
    fs::remove(Folders.Staged / "manifest.json");
    EXPECT_NE(VersionAtNextStart(), 70);

    WriteFile(Folders.Staged / "manifest.json", "{}");
    WriteFile(Folders.Storage / "stale.txt", "");
    EXPECT_EQ(VersionAtNextStart(), 70);
    EXPECT_FALSE(fs::exists(Folders.Storage / "stale.txt"));
    EXPECT_FALSE(fs::exists(Folders.Staged));
}

TEST_F(ContentSets, ABrokenStagedSetIsRemovedAndTheOneInUseStays) {
    Stage(70);
    ASSERT_EQ(VersionAtNextStart(), 70);
    const auto table = Folders.Staged / "common/cabinet.json";
    for (const std::string text : {"", "{", R"({"a": {"profitBase": "2.5"}})"}) {
        Stage(71);
        text.empty() ? void(fs::remove(table)) : WriteFile(table, text);
        Game.Logged.Errors.clear();
        EXPECT_EQ(VersionAtNextStart(), 70) << text;
        EXPECT_FALSE(fs::exists(Folders.Staged));
        EXPECT_THAT(Game.Logged.Errors, testing::ElementsAre(testing::HasSubstr("cabinet")));
    }
}

TEST_F(ContentSets, TheChosenLanguageAppliesAtOnceAndAtTheNextStart) {
    Game.Outside().Settings().Set("AppLanguage", "gone");
    Game.Launch();
    const auto text = [&] { return Game.Get<ILocalizationResolver>().GetText("Widget_Click_Me"); };
    auto& languages = Game.Get<ILanguageManager>();
    EXPECT_EQ(languages.LanguageConfig().Key, "en");
    const auto english = text();

    languages.SetLanguageConfig(*languages.SupportedLanguages().at(1));
    const auto spanish = text();
    EXPECT_NE(spanish, english);
    Game.Relaunch();
    EXPECT_EQ(text(), spanish);
    EXPECT_EQ(Game.Get<ILocalizationResolver>().GetText("No such key"), "no_localization");
}

} // namespace
} // namespace wardwell
