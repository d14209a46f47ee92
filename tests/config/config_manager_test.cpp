/*
 * Exercises a configuration manager over in-memory storage: loading tables, reporting bad input,
 * merging, and looking up localized texts. Storage is filled from a JSON object whose keys are
 * file names, or by assigning to Files. A table is read when first asked for, so a test can still
 * replace a file's text until that read succeeds. The Reads counter tells whether storage was
 * touched at all.
 */
#include "config/config_manager.h"

#include <gmock/gmock.h>

#include "config/configs.h"
#include "support/base/test_configs.h"
#include "support/base/throws.h"

namespace wardwell {
namespace {

using ::testing::ElementsAre;

// Copies the keys in the table's own order, so ElementsAre checks the order as well as the set.
template <class Row>
std::vector<std::string> KeysOf(const ConfigTable<Row>& table) {
    return {table.Keys().begin(), table.Keys().end()};
}

TEST(ConfigManager, ReadsAFileOnceInFileOrderAndKeepsTheLaterOfTwoRows) {
    const TestConfigs configs;
    // The repeated "z" keeps its first position but takes its last value, giving z, a with
    // SlotIndex 2. The unknown "colour" does not stop the read.
    configs.Storage->Files["roomType"] = R"({"z": {"slotIndex": 1}, "a": {}, "z": {"slotIndex": 2, "colour": 0}})";
    EXPECT_EQ(configs.Storage->Reads, 0);

    const auto& table = configs.Manager.RoomTypeTable();
    EXPECT_THAT(KeysOf(table), ElementsAre("z", "a"));
    EXPECT_EQ(table.At("z").SlotIndex, 2);
    EXPECT_EQ(&configs.Manager.RoomTypeTable(), &table);
    EXPECT_EQ(configs.Storage->Reads, 1);
}

TEST(ConfigManager, NamesThePlaceOfBadInputAndTriesAgain) {
    // One manager serves all the cases, so each message also proves that the failure before it was
    // not kept. 513 brackets are one level over the limit, and 2147483648 is one more than a
    // signed 32-bit integer holds.
    const std::pair<std::optional<std::string>, std::string> cases[]{
        {std::nullopt, "parking: there is no such config file"},
        {R"({"a": )", "parking: parse error"},
        {"null", "parking: expected an object"},
        {std::string(513, '['), "parking: JSON nests deeper than 512"},
        {R"({"a": null})", "parking: a: expected an object"},
        {R"({"a": {"groundParkingMaxCarsAmount": 2147483648}})", "parking: a: groundParkingMaxCarsAmount: expected"},
        {R"({"a": {"components": {}}})", "parking: a: components: expected an array"},
        {R"({"a": {"levels": [{}, {"price": 3}]}})", "parking: a: levels: [1]: price: expected an object"}};
    const TestConfigs configs;
    for (const auto& [text, message] : cases) {
        configs.Storage->Files["parking"] = text;
        EXPECT_ERROR(configs.Manager.ParkingTable(), Error, message);
    }
    configs.Storage->Files["parking"] = R"({"a": {}})";
    EXPECT_EQ(configs.Manager.ParkingTable().size(), 1u);
}

TEST(ConfigManager, RefusesFilesOutsideTheAllowedSetWithoutReadingThem) {
    const auto storage = std::make_shared<MemoryConfigStorage>();
    // The set holds file names, and it is consulted before storage, which is why Reads stays 0
    // after the refusal.
    const ConfigManager manager(storage, nullptr, std::set<std::string>{"cabinet"});
    EXPECT_ERROR(manager.BonusTable(), Error, "'bonus' configuration is unavailable now");
    EXPECT_EQ(storage->Reads, 0);
    // No cabinet text was supplied, yet this reads: to this storage a file is missing only when
    // set to std::nullopt.
    EXPECT_NO_THROW(manager.CabinetTable());
}

TEST(ConfigManager, MergesFiveRoomTablesAndRefusesARepeatedKeyEveryTime) {
    // The files are listed out of order to show that the merge follows the manager's order, not
    // the storage's. The row of drugStore stays out.
    const TestConfigs configs(R"({"parkingCabinet": {"e": {}}, "parking": {"d": {}}, "reception": {"c": {}},
        "constructionFrame": {"b": {}}, "cabinet": {"a": {}}, "drugStore": {"f": {}}})");
    EXPECT_THAT(KeysOf(configs.Manager.RoomTable()), ElementsAre("a", "b", "c", "d", "e"));

    const TestConfigs repeated(R"({"cabinet": {"a": {}}, "parking": {"a": {}}})");
    EXPECT_THROW(repeated.Manager.RoomTable(), DuplicateKeyError);
    // The second call would expose a half-merged table left behind by the first.
    EXPECT_THROW(repeated.Manager.RoomTable(), DuplicateKeyError);
}

TEST(ConfigManager, ListsQuestsWithACommonViewByOrderAndNeverInPart) {
    // "chest" has another kind of view and "none" has no view, so both are left out; the others
    // sort by order, 1 before 3.
    const TestConfigs configs(R"({"quest": {"late": {"view": {"questViewCommon": {"order": 3}}},
        "chest": {"view": {"questViewChest": {}}}, "early": {"view": {"questViewCommon": {"order": 1}}}, "none": {}}})");
    const auto& quests = configs.Manager.QuestTable();
    EXPECT_THAT(configs.Manager.QuestList(), ElementsAre(&quests.At("early"), &quests.At("late")));

    // Row "a" is good and comes first, so a list kept after the failure on "b" would hold one
    // quest.
    const TestConfigs broken(R"({"quest": {"a": {"view": {"questViewCommon": {}}},
        "b": {"view": {"questViewCommon": {"order": []}}}}})");
    EXPECT_THROW(broken.Manager.QuestList(), JsonError);
    EXPECT_THROW(broken.Manager.QuestList(), JsonError);
}

TEST(ConfigManager, TextsFollowTheLanguage) {
    TestConfigs configs(
        R"({"localization": {"row": {"text": "build"}}})",
        R"({"en": {"build": "Build"}, "es": {"build": "Construye"}, "dev": {"build": "¡Añade 2 да!"}})");
    const auto& text = configs.Manager.LocalizationTable().At("row").Text;
    EXPECT_EQ(text(), "Build");
    EXPECT_ERROR(configs.Manager.Localize("nope"), Error, "Localization key not found: nope");

    // "xx" masks the dev texts: each letter becomes one X, even where it takes two bytes in UTF-8,
    // while digits, spaces and punctuation stay.
    configs.Manager.InitializeLocalizationDictionary("xx");
    EXPECT_EQ(text(), "¡XXXXX 2 XX!");
    EXPECT_THROW(configs.Manager.Localize("nope"), KeyNotFoundError);

    configs.Manager.InitializeLocalizationDictionary("es");
    EXPECT_EQ(text(), "Construye");
}

TEST(ConfigManager, KeepsItsLanguageWhenAnotherIsMissing) {
    const auto languages = std::make_shared<MemoryConfigStorage>(R"({"en": {"a": "Hello"}})");
    // "xx" is built from the dev file, so taking that away makes the switch fail.
    languages->Files["dev"] = std::nullopt;
    ConfigManager manager(nullptr, languages);
    EXPECT_THROW(manager.Localize("a"), NullReferenceError);

    manager.InitializeLocalizationDictionary("en");
    EXPECT_ERROR(manager.InitializeLocalizationDictionary("xx"), Error,
                 "Localization file with path Data/Configs/localization/dev wasn't found");
    // The failed switch must leave the earlier dictionary in place.
    EXPECT_EQ(manager.Localize("a"), "Hello");
}

} // namespace
} // namespace wardwell
