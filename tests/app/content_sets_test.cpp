/*
 * Puts downloaded content sets on disk as an update would leave them, restarts the game and checks
 * which set it runs on, what happened to the folders and whether the save survived. A set waits in
 * the staged folder, is tried at one start, and takes the installed place at a later start once it
 * has worked. One that fails goes to the refused folder, and the game runs on the set that worked
 * before. The tests share a fixture that builds a staged set from the project's own tables and
 * then damages it, so staging comes first, edits second and the start last.
 */
#include <gmock/gmock.h>

#include "app/lifecycle/saved_game_store.h"
#include "app/services/config_sets/config_set_shelf.h"
#include "app/services/config_sets/config_storages.h"
#include "app/services/localization/language_manager.h"
#include "app/services/localization/localization_manager.h"
#include "base/format.h"
#include "base/json.h"
#include "base/text.h"
#include "config/assets/localization_configs.h"
#include "config/constants/service_configs.h"
#include "config/i_config_manager.h"
#include "platform/data_folder.h"
#include "platform/files.h"
#include "platform/settings_store.h"
#include "support/game/test_game.h"

namespace wardwell {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// The order of the fields matters. The game's callback reads OnPrepare, so that stands before the
// game, and the folders are worked out from the game's data folder, so they stand after it. The
// callback runs before every attempt to start, which means twice within one launch when the first
// attempt fails and the game begins again.
struct ContentSets : testing::Test {
    std::function<void()> OnPrepare;
    // A test that sets no hook leaves the function empty, and calling an empty std::function
    // throws.
    TestGame Game{{}, [this](TestGame&) {
                      if (OnPrepare) OnPrepare();
                  }};
    const ConfigSetFolders Folders{Game.Outside().Data()};

    // Builds a whole set from the project's tables, differing only in its version. The staged
    // tables must not be there yet: fs::copy without options fails on a file that exists, so a
    // second call needs a start in between that moves the first set away.
    void Stage(int contentVersion) {
        fs::create_directories(Folders.Staged);
        fs::copy(SourcePath("content/Data/Configs/common"), Folders.Staged / "common");
        Edit("credential", [&](Json& credential) { credential["contentVersion"] = contentVersion; });
        // The manifest is what makes a set complete; without it a start passes the folder by.
        WriteFile(Folders.Staged / "manifest.json", "{}");
    }
    // Rewrites one table of the staged set. A start that takes or refuses the set empties the
    // staged folder, so every edit belongs between staging and starting.
    void Edit(const std::string& table, const std::function<void(Json&)>& change) {
        const auto file = Folders.Staged / "common" / (table + ".json");
        auto content = ParseJson(ReadFile(file));
        change(content);
        WriteFile(file, WriteJson(content));
    }
    /// Makes the script that every start runs this one.
    void EveryStartRuns(const Json& script) {
        // Replaces the whole command, so nothing of the usual start script runs beside it.
        Edit("bonus", [&](Json& bonuses) { bonuses["every_start"]["command"] = script; });
    }
    // Each call is a full restart, so two calls in a row mean two starts. Tests rely on this: the
    // first tries a new set, the second makes it the installed one.
    int VersionAtNextStart() {
        Game.Relaunch();
        return Game.Get<IConfigManager>().Credential().ContentVersion;
    }
    /// A set whose new player hires a doctor that only it has, so that every later save names him.
    void StageWithNewDoctor(int contentVersion) {
        Stage(contentVersion);
        Edit("staff", [](Json& staff) {
            // The copied row still carries the intern's key, so the key is changed to agree with
            // the new name.
            staff["doctor_new"] = staff["doctor_intern"];
            staff["doctor_new"]["key"] = "doctor_new";
        });
        Edit("bonus", [](Json& bonuses) {
            bonuses["new_game"]["command"]["all"]["items"].push_back(
                {{"addStaff", {{"context", "user"}, {"staffId", "doctor_new"}}}});
        });
    }
    /// Whatever the player has, every start asks for more coins.
    void ChargeEveryStart() {
        // Adds to the end of the list instead of replacing it, so the usual items of the start
        // script run first and the charge fails after them.
        Edit("bonus", [](Json& bonuses) {
            bonuses["every_start"]["command"]["all"]["items"].push_back(
                {{"addMoney", {{"context", "user"}, {"moneyId", "coins"}, {"amount", "-1000000000"}}}});
        });
    }
    // Searches the text of the stored save and not the running game, so it shows what the next
    // start will find.
    bool SaveNamesTheNewDoctor() const { return WriteJson(Game.StoredGame()).find("doctor_new") != std::string::npos; }
};

TEST_F(ContentSets, ACompleteStagedSetReplacesTheInstalledOneOnceItHasStarted) {
    Stage(70);
    // An incomplete set is neither used nor thrown away: it stays staged, and writing the manifest
    // below is enough to make the next start take it.
    fs::remove(Folders.Staged / "manifest.json");
    EXPECT_NE(VersionAtNextStart(), 70);

    WriteFile(Folders.Staged / "manifest.json", "{}");
    // A marker in the installed folder. It outlives the first start on the new set and vanishes at
    // the second, which shows when the folder is really replaced.
    WriteFile(Folders.Storage / "stale.txt", "");
    EXPECT_EQ(VersionAtNextStart(), 70);
    EXPECT_FALSE(fs::exists(Folders.Staged));
    EXPECT_TRUE(fs::exists(Folders.Storage / "stale.txt")) << "replaced before the new set has started";
    EXPECT_EQ(VersionAtNextStart(), 70);
    EXPECT_FALSE(fs::exists(Folders.Storage / "stale.txt"));
    EXPECT_TRUE(ConfigSetFolders::IsComplete(Folders.Storage));
    EXPECT_FALSE(fs::exists(Folders.Trial));
}

TEST_F(ContentSets, ABrokenStagedSetIsSetAsideAndTheOneInUseStays) {
    Stage(70);
    // Gives the game a downloaded set that has worked, so that falling back means version 70 and
    // not the built-in tables.
    ASSERT_EQ(VersionAtNextStart(), 70);
    const auto table = Folders.Staged / "common/cabinet.json";
    // Three kinds of damage: no file at all, text that is not JSON, and JSON whose row is refused.
    // The empty text stands for the missing file.
    for (const std::string text : {"", "{", R"({"a": {"profitBase": "2.5"}})"}) {
        Stage(71);
        // The cast gives both branches of the conditional the type void.
        text.empty() ? void(fs::remove(table)) : WriteFile(table, text);
        Game.Logged.Errors.clear();
        EXPECT_EQ(VersionAtNextStart(), 70) << text;
        EXPECT_FALSE(fs::exists(Folders.Staged));
        EXPECT_TRUE(fs::exists(Folders.Refused / "common"));
        // Exactly one error per round, and it names the damaged table.
        EXPECT_THAT(Game.Logged.Errors, testing::ElementsAre(testing::HasSubstr("cabinet")));
    }
}

/// A set that reads but would not run: each is refused before it is installed, or stops a start that then begins
/// again on the set that worked. Either way the game starts on that set, the broken one is set aside and the log says
/// why.
TEST_F(ContentSets, ASetThatCannotRunNeverStopsTheGame) {
    using Change = std::function<void(ContentSets&)>;
    // Leaves a table that still reads as valid JSON but has no rows, so the complaint often comes
    // from another table whose ids now lead nowhere. Emptying "cabinet", for instance, is reported
    // by "construction".
    const auto empty = [](const char* table) {
        return [=](ContentSets& set) { set.Edit(table, [](Json& t) { t = Json::object(); }); };
    };
    // Under another key in every table, so that only the saved game misses it.
    const auto renamed = [](const char* key) {
        // The quotes are part of what is replaced, so "gold" becomes "gold_renamed" while a longer
        // key that merely contains gold is left alone. Every table changes together, which keeps
        // the references between them whole.
        return [=](ContentSets& set) {
            for (const auto& file : fs::directory_iterator(set.Folders.Staged / "common"))
                WriteFile(file, ReplaceAll(ReadFile(file), Format("\"{0}\"", key), Format("\"{0}_renamed\"", key)));
        };
    };
    // The line length is copied into the returned function, which runs long after this call has
    // ended.
    const auto lineLength = [](int places) {
        return
            [=](ContentSets& set) { set.Edit("cabinetType", [&](Json& t) { t["checkup"]["lineLength"] = places; }); };
    };
    // The wording of a complaint tells when the set failed. "is broken" comes from the check made
    // before the set runs, "could not start the game" from a start that had already begun on it.
    const struct {
        const char* Complaint;
        Change Break;
    } cases[] = {
        {"is broken and was set aside: bonus: every_start: No function 'noSuchCommand'",
         [](auto& set) {
             set.EveryStartRuns({{"noSuchCommand", {{"context", "user"}}}});
         }},
        {"is broken and was set aside: bonus: every_start: Command 'setParameterValue' names no known context: "
         "\"nobody\"",
         [](auto& set) {
             set.EveryStartRuns(
                 {{"setParameterValue", {{"context", "nobody"}, {"parameterId", "doors_just_opened"}, {"value", 1}}}});
         }},
        {"is broken and was set aside: bonus: every_start: The bonus 'gone' does not exist",
         [](auto& set) {
             set.EveryStartRuns({{"executeBonus", {{"context", "global"}, {"bonusId", "gone"}}}});
         }},
        {"could not start the game and was set aside: Script [every_start] is nested deeper than 256 runs",
         [](auto& set) {
             // The script runs itself. The bonus it names exists, so the check lets it through,
             // and only the limit of 256 nested runs ends the loop.
             set.EveryStartRuns({{"executeBonus", {{"context", "global"}, {"bonusId", "every_start"}}}});
         }},
        {"could not start the game and was set aside: 'abc' is not a whole number",
         [](auto& set) {
             // The command, context and money all exist, so the check passes; the amount is turned
             // into a number only when the command runs.
             set.EveryStartRuns({{"addMoney", {{"context", "user"}, {"moneyId", "coins"}, {"amount", "abc"}}}});
         }},
        {"is broken and was set aside: constant: the id 'gone' leads nowhere",
         [](auto& set) { set.Edit("constant", [](Json& t) { t["softCurrencyId"] = "gone"; }); }},
        {"is broken and was set aside: construction: checkup: the id 'checkup_1' leads nowhere", empty("cabinet")},
        {"is broken and was set aside: constructionSet: village: the id 'town' leads nowhere", empty("location")},
        {"is broken and was set aside: building: the table is empty", empty("building")},
        {"is broken and was set aside: cabinetType: checkup: the id 'coins' leads nowhere", empty("money")},
        {"is broken and was set aside: constant: no money ''", empty("constant")},
        {"is broken and was set aside: The saved game names the cabinet 'checkup_1', which does not exist",
         renamed("checkup_1")},
        {"is broken and was set aside: The saved game names the quest 'open_checkup'", renamed("open_checkup")},
        {"is broken and was set aside: The saved game names the parameter 'bought_no_ads'", renamed("bought_no_ads")},
        {"is broken and was set aside: The saved game names the timer 'double_income_wait'",
         renamed("double_income_wait")},
        {"is broken and was set aside: The saved game names the money 'gold'", renamed("gold")},
        {"is broken and was set aside: The saved game names the dialog 'first_research'", renamed("first_research")},
        {"is broken and was set aside: location: town: The location 'town' has no construction set",
         [](auto& set) { set.Edit("location", [](Json& t) { t["town"].erase("constructionSetId"); }); }},
        {"is broken and was set aside: location: city: no illness set",
         [](auto& set) { set.Edit("location", [](Json& t) { t["city"].erase("illnessSetId"); }); }},
        {"is broken and was set aside: cabinet: checkup_1: the id 'gone' leads nowhere",
         [](auto& set) { set.Edit("cabinet", [](Json& t) { t["checkup_1"]["cabinetTypeId"] = "gone"; }); }},
        {"is broken and was set aside: location: village: the id 'gone' leads nowhere",
         [](auto& set) { set.Edit("location", [](Json& t) { t["village"]["constructionSetId"] = "gone"; }); }},
        {"is broken and was set aside: constant: offlineBonusDivider is 0",
         [](auto& set) { set.Edit("constant", [](Json& t) { t["offlineBonusDivider"] = 0; }); }},
        {"is broken and was set aside: cabinetType: checkup: a line of 0 places", lineLength(0)},
        {"is broken and was set aside: cabinetType: checkup: a line of -2 places", lineLength(-2)},
        {"is broken and was set aside: location: village: arrivals of -1",
         [](auto& set) { set.Edit("location", [](Json& t) { t["village"]["skills"][0]["value"] = "-1"; }); }},
        {"is broken and was set aside: cabinet: checkup_1: its key 'checkup_2' is not its name",
         [](auto& set) { set.Edit("cabinet", [](Json& t) { t["checkup_1"]["key"] = "checkup_2"; }); }},
    };

    Stage(70);
    ASSERT_EQ(VersionAtNextStart(), 70);
    // A game that holds a quest, a bought parameter, a running timer and an open dialog, as any set may name them.
    Game.Close();
    // The game is closed before the save is read and changed, so no running game can write over
    // the edit.
    auto saved = Game.StoredGame();
    // These entries give the renamed keys something to be missed by: without them the save would
    // not name this quest, parameter, timer or dialog, and those cases would have nothing to
    // complain about.
    saved["User"]["QuestContainer"]["QuestContainer"].push_back(
        {{"QuestId", "open_checkup"}, {"StartAt", 0}, {"IsCriteriaMarkedCompleted", 0}});
    saved["User"]["ParameterContainer"]["Parameters"]["bought_no_ads"] = 1;
    saved["User"]["TimerContainer"]["Timers"]["double_income_wait"] = 1'000'000;
    saved["User"]["DialogId"] = "first_research";
    Game.Outside().Settings().Set(SavedGameStore::GameKey, WriteJson(saved));
    Game.Outside().Settings().Flush();
    for (const auto& [complaint, breakIt] : cases) {
        SCOPED_TRACE(complaint);
        Stage(71);
        // Damages the set between staging and the start, using the fixture's own helpers.
        breakIt(*this);
        Game.Logged.Errors.clear();
        EXPECT_EQ(VersionAtNextStart(), 70);
        EXPECT_FALSE(fs::exists(Folders.Staged) || fs::exists(Folders.Trial));
        // The set is put aside whole, manifest included.
        EXPECT_TRUE(ConfigSetFolders::IsComplete(Folders.Refused));
        EXPECT_THAT(Game.Logged.Errors, Contains(HasSubstr(complaint)));
        // A second start must hold the same version, so the fallback is lasting and not just a
        // rescue of the failed start.
        EXPECT_EQ(VersionAtNextStart(), 70);
    }
}

TEST_F(ContentSets, AnUpdateThatFailsBringsBackTheSetThatWorkedAndIsNotTriedAgain) {
    StageWithNewDoctor(70);
    ASSERT_EQ(Game.Launch().Get<IConfigManager>().Credential().ContentVersion, 70);
    ASSERT_TRUE(SaveNamesTheNewDoctor());
    // Used twice to deliver the same content, so the second delivery can be recognised as a set
    // already refused.
    const auto stageTheUpdate = [&] {
        StageWithNewDoctor(71);
        ChargeEveryStart();
    };
    stageTheUpdate();
    Game.Logged.Errors.clear();
    // Start 0 tries version 71, fails on the charge and falls back to 70. Start 1 meets the same
    // set again and turns it down. Start 2 finds nothing staged. Each must run version 70.
    for (int start = 0; start < 3; ++start) {
        const auto ticks = Game.StoredGame()["Ticks"].get<std::int64_t>();
        EXPECT_EQ(VersionAtNextStart(), 70) << start;
        Game.Play(std::chrono::seconds(2));
        Game.Close();
        EXPECT_TRUE(SaveNamesTheNewDoctor()) << start;
        // The tick count in the save has to grow in every round, which shows that the game really
        // played and saved after each fallback and did not merely open.
        EXPECT_GT(Game.StoredGame()["Ticks"].get<std::int64_t>(), ticks) << start;
        // The next handshake brings the same set again.
        if (start == 0) stageTheUpdate();
    }
    EXPECT_THAT(Game.Logged.Errors,
                Contains(HasSubstr("could not start the game and was set aside: ChangeMoneyException")));
    EXPECT_THAT(Game.Logged.Errors, Contains(HasSubstr("was refused before")));
    EXPECT_FALSE(fs::exists(Folders.Staged) || fs::exists(Folders.Trial));
    EXPECT_TRUE(ConfigSetFolders::IsComplete(Folders.Storage));
}

TEST_F(ContentSets, ASaveThatNoSetCanLoadIsKeptAsItWasAndANewGameBegins) {
    Stage(70);
    Game.Launch();
    Game.Close();
    auto& store = Game.Outside().Settings();
    auto broken = Game.StoredGame();
    // A reference into the document, so the duplicate room added through it is part of the text
    // written below.
    auto& rooms = broken["User"]["RoomContainer"]["Rooms"];
    // The same room twice makes the save unreadable whatever the tables say, so changing the set
    // could not help.
    rooms.push_back(rooms[0]);
    const auto document = WriteJson(broken);
    store.Set(SavedGameStore::GameKey, document);
    store.Flush();

    Game.Logged.Errors.clear();
    EXPECT_EQ(VersionAtNextStart(), 70) << "the set is not to blame";
    // The kept copy must equal the broken text character for character.
    EXPECT_EQ(Game.Outside().Settings().Get(SavedGameStore::UnreadableKey), document);
    EXPECT_THAT(Game.Logged.Errors, Contains(HasSubstr("a new game has begun")));
    // Blaming the set here would throw away good content because of a bad save.
    EXPECT_THAT(Game.Logged.Errors, testing::Not(Contains(HasSubstr("set aside"))));
    Game.Close();
    // Closing has stored the new game under the usual key, in place of the broken document.
    EXPECT_NE(WriteJson(Game.StoredGame()), document);
    EXPECT_EQ(VersionAtNextStart(), 70);
}

/// An installed set is checked again when no check of this build has passed it as it is now: once installed by an
/// earlier build, or damaged on disk since.
TEST_F(ContentSets, AnInstalledSetThatFailsTheCheckIsSetAside) {
    // The version the game has with nothing downloaded, which is the only one left to fall back on
    // once the installed set is refused.
    const int builtIn = Game.Launch().Get<IConfigManager>().Credential().ContentVersion;
    for (const bool checkedBefore : {false, true}) {
        for (const auto& [table, text] :
             {std::pair{"localization", "{"}, {"hudConstant", "[]"}, {"localization", ""}}) {
            SCOPED_TRACE(Format("{0} {1} {2}", checkedBefore, table, text));
            Stage(70);
            if (checkedBefore) {
                // The first start tries the set, the second moves it to the installed folder,
                // where the damage is done below.
                ASSERT_EQ(VersionAtNextStart(), 70);
                ASSERT_EQ(VersionAtNextStart(), 70);
            } else {
                // Moves the set straight into the installed place, so no start has checked it. The
                // rename needs that folder to be gone, which the last expectation of each round
                // makes sure of.
                Game.Close();
                fs::rename(Folders.Staged, Folders.Storage);
            }
            const auto file = Folders.Storage / "common" / (table + std::string(".json"));
            *text ? WriteFile(file, text) : void(fs::remove(file));
            Game.Logged.Errors.clear();
            // Two starts but one error in all: the first sets the folder aside, so the second has
            // nothing left to complain about.
            for (int start = 0; start < 2; ++start) EXPECT_EQ(VersionAtNextStart(), builtIn);
            EXPECT_THAT(Game.Logged.Errors,
                        ElementsAre(AllOf(HasSubstr("is broken and was set aside: "), HasSubstr(table))));
            EXPECT_FALSE(fs::exists(Folders.Storage));
        }
    }
}

/// What the data folder holds, but for the content sets, which a failed start may set aside.
std::map<std::string, std::string> FilesOf(const fs::path& folder) {
    // Files are keyed by name and hold their full content, so two snapshots can be compared.
    // Subfolders are not entered.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with("Configs"))
            files.emplace(entry.path().filename().string(), ReadFile(entry.path()));
    return files;
}

TEST_F(ContentSets, AStartThatFailsOnADownloadedSetWritesNothingAndBeginsAgainWithoutIt) {
    const int builtIn = Game.Launch().Get<IConfigManager>().Credential().ContentVersion;
    Stage(builtIn + 1);
    // This amount passes the check and fails only while the script runs, so the start is already
    // under way when it breaks.
    EveryStartRuns({{"addMoney", {{"context", "user"}, {"moneyId", "coins"}, {"amount", "abc"}}}});
    // Every start keeps an unreadable save aside, so the store before each start shows what the one before wrote.
    Game.Close();
    auto& store = Game.Outside().Settings();
    store.Set(SavedGameStore::GameKey, "{");
    store.Flush();
    std::vector<bool> keptAside;
    std::vector<std::map<std::string, std::string>> files;
    // A single launch calls this twice, once before the attempt that fails and once before the one
    // that begins again, so each list ends up with two entries.
    OnPrepare = [&] {
        keptAside.push_back(Game.Outside().Settings().Has(SavedGameStore::UnreadableKey));
        files.push_back(FilesOf(Game.Outside().Data().Path()));
    };
    Game.Logged.Errors.clear();

    EXPECT_EQ(Game.Launch().Get<IConfigManager>().Credential().ContentVersion, builtIn);
    // The second false is the one that counts: the failed attempt had not yet put the unreadable
    // save aside.
    EXPECT_THAT(keptAside, testing::ElementsAre(false, false));
    ASSERT_EQ(files.size(), 2u);
    // Equal counts, together with every later file being found unchanged among the earlier ones,
    // mean the two snapshots are the same, and a difference is reported by file name.
    EXPECT_EQ(files[1].size(), files[0].size());
    for (const auto& [name, content] : files[1])
        EXPECT_TRUE(files[0].contains(name) && files[0].at(name) == content) << name << " was written";
    // Only the attempt that succeeded wrote the copy of the unreadable save.
    EXPECT_EQ(Game.Outside().Settings().Get(SavedGameStore::UnreadableKey), "{");
    EXPECT_FALSE(fs::exists(Folders.Staged) || fs::exists(Folders.Storage) || fs::exists(Folders.Trial));
    EXPECT_THAT(Game.Logged.Errors, Contains(HasSubstr("could not start the game and was set aside")));
}

/// Each step on disk of an install, a fallback and the promotion of a set that worked, as a kill just before it would
/// leave it: a copy of the data folder at that moment starts on a set that worked, with the saved game.
TEST_F(ContentSets, AKillAtAnyStepLeavesASetThatWorkedAndTheSave) {
    StageWithNewDoctor(70);
    Game.Launch();
    std::vector<std::unique_ptr<TempFolder>> kills;
    // Set after the first launch, so every copy taken already holds a set that worked and a save
    // that names the new doctor.
    OnPrepare = [&] {
        Game.Get<ConfigSetShelf>().WatchSteps([&](std::string_view) {
            // Each copy gets a folder of its own that lasts until the end of the test, when a game
            // is started in it.
            kills.push_back(std::make_unique<TempFolder>());
            fs::copy(Game.Outside().Data().Path(), kills.back()->Path(), fs::copy_options::recursive);
        });
    };
    // Version 71 fails and falls back to 70, then 72 is tried, and one more start installs it.
    // Together these walk through fallback, install and promotion.
    StageWithNewDoctor(71);
    ChargeEveryStart();
    EXPECT_EQ(VersionAtNextStart(), 70);
    StageWithNewDoctor(72);
    EXPECT_EQ(VersionAtNextStart(), 72);
    EXPECT_EQ(VersionAtNextStart(), 72);
    // Stops the test if the watcher saw too few steps, since the loop below would otherwise pass
    // without checking much.
    ASSERT_GE(kills.size(), 8u);

    for (std::size_t kill = 0; kill < kills.size(); ++kill) {
        SCOPED_TRACE(kill);
        TestGame after({.DataDir = kills[kill]->Path()});
        // Version 71 never worked, so no copy may end up on it, whichever step was cut short.
        EXPECT_THAT(after.Launch().Get<IConfigManager>().Credential().ContentVersion, testing::AnyOf(70, 72));
        EXPECT_THAT(WriteJson(after.StoredGame()), HasSubstr("doctor_new"));
        // A start may be silent or may refuse a set, but its last error must then be that refusal.
        EXPECT_TRUE(after.Logged.Errors.empty() || after.Logged.Errors.back().find("set aside") != std::string::npos);
    }
}

TEST_F(ContentSets, TheChosenLanguageAppliesAtOnceAndAtTheNextStart) {
    // No language has this key, so the game must fall back to English.
    Game.Outside().Settings().Set("AppLanguage", "gone");
    Game.Launch();
    // Asks the game for the resolver on each call, because the relaunch below starts the game
    // anew.
    const auto text = [&] { return Game.Get<ILocalizationResolver>().GetText("Widget_Click_Me"); };
    auto& languages = Game.Get<ILanguageManager>();
    EXPECT_EQ(languages.LanguageConfig().Key, "en");
    const auto english = text();

    languages.SetLanguageConfig(*languages.SupportedLanguages().at(1));
    const auto spanish = text();
    EXPECT_NE(spanish, english);
    Game.Relaunch();
    // Nothing sets the language again after the relaunch, so the choice must have been stored.
    EXPECT_EQ(text(), spanish);
    EXPECT_EQ(Game.Get<ILocalizationResolver>().GetText("No such key"), "no_localization");
}

} // namespace
} // namespace wardwell
