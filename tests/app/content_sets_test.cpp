#include <gmock/gmock.h>

#include "app/lifecycle/saved_game_store.h"
#include "app/services/config_sets/config_storages.h"
#include "app/services/localization/language_manager.h"
#include "app/services/localization/localization_manager.h"
#include "base/json.h"
#include "base/text.h"
#include "config/assets/localization_configs.h"
#include "config/constants/service_configs.h"
#include "config/i_config_manager.h"
#include "platform/files.h"
#include "platform/settings_store.h"
#include "support/game/test_game.h"

namespace wardwell {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;

struct ContentSets : testing::Test {
    std::function<void()> OnPrepare;
    TestGame Game{{}, [this](TestGame&) {
                      if (OnPrepare) OnPrepare();
                  }};
    const ConfigSetFolders Folders{Game.Outside().Data()};

    void Stage(int contentVersion) {
        fs::create_directories(Folders.Staged);
        fs::copy(SourcePath("content/Data/Configs/common"), Folders.Staged / "common");
        Edit("credential", [&](Json& credential) { credential["contentVersion"] = contentVersion; });
        WriteFile(Folders.Staged / "manifest.json", "{}");
    }
    void Edit(const std::string& table, const std::function<void(Json&)>& change) {
        const auto file = Folders.Staged / "common" / (table + ".json");
        auto content = ParseJson(ReadFile(file));
        change(content);
        WriteFile(file, WriteJson(content));
    }
    /// Makes the script that every start runs this one.
    void EveryStartRuns(const Json& script) {
        Edit("bonus", [&](Json& bonuses) { bonuses["every_start"]["command"] = script; });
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

/// A set that reads but would not run: each is refused before it is installed, or stops a start that then begins
/// again without it. Either way the game starts, the set is gone and the log says why.
TEST_F(ContentSets, ASetThatCannotRunNeverStopsTheGame) {
    using Change = std::function<void(ContentSets&)>;
    const auto empty = [](const char* table) {
        return [=](ContentSets& set) { set.Edit(table, [](Json& t) { t = Json::object(); }); };
    };
    const auto lineLength = [](int places) {
        return
            [=](ContentSets& set) { set.Edit("cabinetType", [&](Json& t) { t["checkup"]["lineLength"] = places; }); };
    };
    const struct {
        const char* Complaint;
        Change Break;
    } cases[] = {
        {"broken and was removed: bonus: every_start: No function 'noSuchCommand'",
         [](auto& set) {
             set.EveryStartRuns({{"noSuchCommand", {{"context", "user"}}}});
         }},
        {"broken and was removed: bonus: every_start: Command 'setParameterValue' names no known context: \"nobody\"",
         [](auto& set) {
             set.EveryStartRuns(
                 {{"setParameterValue", {{"context", "nobody"}, {"parameterId", "doors_just_opened"}, {"value", 1}}}});
         }},
        {"broken and was removed: bonus: every_start: The bonus 'gone' does not exist",
         [](auto& set) {
             set.EveryStartRuns({{"executeBonus", {{"context", "global"}, {"bonusId", "gone"}}}});
         }},
        {"could not start the game and was removed: Script [every_start] is nested deeper than 256 runs",
         [](auto& set) {
             set.EveryStartRuns({{"executeBonus", {{"context", "global"}, {"bonusId", "every_start"}}}});
         }},
        {"could not start the game and was removed: 'abc' is not a whole number",
         [](auto& set) {
             set.EveryStartRuns({{"addMoney", {{"context", "user"}, {"moneyId", "coins"}, {"amount", "abc"}}}});
         }},
        {"broken and was removed: constant: the id 'gone' leads nowhere",
         [](auto& set) { set.Edit("constant", [](Json& t) { t["softCurrencyId"] = "gone"; }); }},
        {"broken and was removed: construction: checkup: the id 'checkup_1' leads nowhere", empty("cabinet")},
        {"broken and was removed: constructionSet: village: the id 'town' leads nowhere", empty("location")},
        {"broken and was removed: building: the table is empty", empty("building")},
        {"broken and was removed: cabinetType: checkup: the id 'coins' leads nowhere", empty("money")},
        {"broken and was removed: constant: no money ''", empty("constant")},
        {"broken and was removed: The saved game names the cabinet 'checkup_1', which does not exist",
         [](auto& set) {
             for (const auto& file : fs::directory_iterator(set.Folders.Staged / "common"))
                 WriteFile(file, ReplaceAll(ReadFile(file), "\"checkup_1\"", "\"checkup_one\""));
         }},
        {"broken and was removed: cabinet: checkup_1: the id 'gone' leads nowhere",
         [](auto& set) { set.Edit("cabinet", [](Json& t) { t["checkup_1"]["cabinetTypeId"] = "gone"; }); }},
        {"broken and was removed: location: village: the id 'gone' leads nowhere",
         [](auto& set) { set.Edit("location", [](Json& t) { t["village"]["constructionSetId"] = "gone"; }); }},
        {"broken and was removed: constant: offlineBonusDivider is 0",
         [](auto& set) { set.Edit("constant", [](Json& t) { t["offlineBonusDivider"] = 0; }); }},
        {"broken and was removed: cabinetType: checkup: a line of 0 places", lineLength(0)},
        {"broken and was removed: cabinetType: checkup: a line of -2 places", lineLength(-2)},
        {"broken and was removed: location: village: arrivals of -1",
         [](auto& set) { set.Edit("location", [](Json& t) { t["village"]["skills"][0]["value"] = "-1"; }); }},
        {"broken and was removed: cabinet: checkup_1: its key 'checkup_2' is not its name",
         [](auto& set) { set.Edit("cabinet", [](Json& t) { t["checkup_1"]["key"] = "checkup_2"; }); }},
    };

    Stage(70);
    ASSERT_EQ(VersionAtNextStart(), 70);
    const auto builtIn = ConfigFileProvider(Game.Outside().Resources()).ReadTextFile("credential");
    const auto builtInVersion = ParseJson(builtIn.value())["contentVersion"].get<int>();
    for (const auto& [complaint, breakIt] : cases) {
        SCOPED_TRACE(complaint);
        if (!ConfigSetFolders::IsComplete(Folders.Storage)) {
            Stage(70);
            ASSERT_EQ(VersionAtNextStart(), 70);
        }
        Stage(71);
        breakIt(*this);
        Game.Logged.Errors.clear();
        const bool refused = std::string_view(complaint).starts_with("broken");
        EXPECT_EQ(VersionAtNextStart(), refused ? 70 : builtInVersion);
        EXPECT_FALSE(fs::exists(Folders.Staged));
        EXPECT_EQ(ConfigSetFolders::IsComplete(Folders.Storage), refused);
        EXPECT_THAT(Game.Logged.Errors, Contains(HasSubstr(complaint)));
        EXPECT_EQ(VersionAtNextStart(), refused ? 70 : builtInVersion);
    }
}

TEST_F(ContentSets, AStartThatFailsOnADownloadedSetWritesNothingAndBeginsAgainWithoutIt) {
    const int builtIn = Game.Launch().Get<IConfigManager>().Credential().ContentVersion;
    Stage(builtIn + 1);
    EveryStartRuns({{"addMoney", {{"context", "user"}, {"moneyId", "coins"}, {"amount", "abc"}}}});
    // Every start keeps an unreadable save aside, so the store before each start shows what the one before wrote.
    Game.Close();
    auto& store = Game.Outside().Settings();
    store.Set(SavedGameStore::GameKey, "{");
    store.Flush();
    std::vector<bool> keptAside;
    OnPrepare = [&] { keptAside.push_back(Game.Outside().Settings().Has(SavedGameStore::UnreadableKey)); };
    Game.Logged.Errors.clear();

    EXPECT_EQ(Game.Launch().Get<IConfigManager>().Credential().ContentVersion, builtIn);
    EXPECT_THAT(keptAside, testing::ElementsAre(false, false));
    EXPECT_EQ(Game.Outside().Settings().Get(SavedGameStore::UnreadableKey), "{");
    EXPECT_FALSE(fs::exists(Folders.Staged) || fs::exists(Folders.Storage));
    EXPECT_THAT(Game.Logged.Errors, Contains(HasSubstr("could not start the game and was removed")));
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
