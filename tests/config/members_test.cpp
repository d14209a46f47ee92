/*
 * Checks the members that config rows are made of: references by id, big numbers, polymorphic
 * parts, raw commands and embedded rows. Many of them accept their JSON when the row is read and
 * interpret it only when called, so a bad value surfaces at the call. Tests therefore often call
 * twice, to show that a failure is raised again instead of turning into a default value. Where ids
 * must resolve, a TestConfigs object supplies the tables.
 */
#include <gmock/gmock.h>

#include "base/field_reader.h"
#include "base/json.h"
#include "config/configs.h"
#include "support/base/test_configs.h"
#include "support/base/throws.h"

namespace wardwell {
namespace {

using ::testing::ElementsAre;

// Reads a single row without a table around it. References in the row still resolve against the
// test's TestConfigs, though it is not passed in.
template <class T>
T Read(std::string_view json) {
    return ReadJson<T>(ParseJson(json));
}

TEST(ConfigId, ResolvesOnFirstReadAndGivesNothingForEmptyOrUnknownIds) {
    const TestConfigs configs(R"({"money": {"soft": {}}})");
    // The later comparison is with this count, so it does not depend on what setting up may have
    // read.
    const int reads = configs.Storage->Reads;
    EXPECT_EQ(Read<PriceConfig>(R"({"moneyId": ""})").MoneyIdRef(), nullptr);
    EXPECT_EQ(Read<PriceConfig>("{}").MoneyIdRef(), nullptr);
    EXPECT_EQ(configs.Storage->Reads, reads);

    // Ids must match in case, while property names need not: "Soft" finds nothing, but "MONEYID"
    // is accepted.
    EXPECT_EQ(Read<PriceConfig>(R"({"moneyId": "Soft"})").MoneyIdRef(), nullptr);
    EXPECT_EQ(Read<PriceConfig>(R"({"MONEYID": "soft"})").MoneyIdRef(), &configs.Manager.MoneyTable().At("soft"));
}

TEST(ConfigId, IntoAnUnreadableTableFailsUntilTheTableReads) {
    const TestConfigs configs;
    configs.Storage->Files["money"] = "{";
    // Reading the row succeeds although the money file is broken, because the id is looked up only
    // by MoneyIdRef.
    const auto price = Read<PriceConfig>(R"({"moneyId": "soft"})");
    EXPECT_THROW(price.MoneyIdRef(), JsonError);
    EXPECT_THROW(price.MoneyIdRef(), JsonError);

    // The same price object recovers once the file is good, so neither the failure nor a null was
    // remembered.
    configs.Storage->Files["money"] = R"({"soft": {}})";
    EXPECT_NE(price.MoneyIdRef(), nullptr);
}

TEST(ConfigIdList, SkipsIdsThatLeadNowhereAndFailsWhenAbsent) {
    const TestConfigs configs(R"({"parking": {"a": {}}})");
    const IRoomConfig* room = &configs.Manager.ParkingTable().At("a");
    // The empty, unknown and null entries drop out of RoomsList, but the repeated "a" stays twice.
    // Rooms itself keeps all five entries.
    const auto construction = Read<ConstructionConfig>(R"({"rooms": ["a", "", "x", null, "a"]})");
    EXPECT_THAT(construction.RoomsList(), ElementsAre(room, room));
    EXPECT_EQ(construction.Rooms.size(), 5u);

    // An absent list is an error here, not an empty list.
    EXPECT_THROW(Read<ConstructionConfig>("{}").RoomsList(), NullReferenceError);
}

TEST(ConfigBigNumber, ReadsWholeNumbersInAnyNotation) {
    // An exponent is fine as long as the result is whole: 1.5e3 is 1500. The 30-digit values
    // exceed 64 bits and must keep every digit, quoted or not.
    const std::pair<std::string, std::string> cases[]{
        {R"("1.5e3")", "1500"},
        {R"("-42")", "-42"},
        {"7", "7"},
        {R"("1E21")", "1000000000000000000000"},
        {"123456789012345678901234567890", "123456789012345678901234567890"},
        {"-123456789012345678901234567890", "-123456789012345678901234567890"}};
    for (const auto& [json, value] : cases)
        EXPECT_EQ(Read<PriceConfig>(R"({"amount": )" + json + "}").Amount().ToString(), value);

    // Within a list an empty string is skipped, whereas a single amount of "" fails.
    EXPECT_THAT(Read<MoneySequenceConfig>(R"({"numbers": ["100", "", "2.5E3"]})").Numbers(), ElementsAre(100, 2500));
}

TEST(ConfigBigNumber, NeverReadsAsZeroAfterAFailure) {
    // These rows read without complaint and fail at Amount(). The second call guards against a
    // cached zero.
    for (const std::string json : {R"("2.5")", R"(" 7")", R"("")", R"("1e999999999")", "null"}) {
        SCOPED_TRACE(json);
        const auto price = Read<PriceConfig>(R"({"amount": )" + json + "}");
        EXPECT_THROW(price.Amount(), Error);
        EXPECT_THROW(price.Amount(), Error);
    }
    for (const auto json : {R"({"numbers": ["1", "x"]})", "{}"}) {
        const auto sequence = Read<MoneySequenceConfig>(json);
        EXPECT_THROW(sequence.Numbers(), Error);
        EXPECT_THROW(sequence.Numbers(), Error);
    }
}

TEST(PolymorphicConfig, TakesItsKindFromTheFirstProperty) {
    // Only the first property counts: an unknown one gives no goal even if a known one follows. A
    // null body still yields its kind, and kind names must match in case.
    const std::pair<std::string, std::string> cases[]{
        {R"({"unitGoalWaitTime": {"waitTime": 5}, "unitGoalVisitRoom": {}})", "unitGoalWaitTime"},
        {R"({"unitGoalVisitRoom": null})", "unitGoalVisitRoom"},
        {R"({"hintChestTap": {}, "unitGoalWaitTime": {}})", "none"},
        {R"({"UnitGoalWaitTime": {}})", "none"},
        {"{}", "none"},
        {"null", "none"}};
    for (const auto& [json, kind] : cases) {
        const auto row = Read<UnitGoalConfig>(R"({"goal": )" + json + "}");
        const IConfig* goal = row.Goal();
        EXPECT_EQ(goal ? goal->ConfigName() : "none", kind) << json;
        // A second call returns the same object, so pointers to it stay comparable.
        EXPECT_EQ(row.Goal(), goal);
    }
}

TEST(PolymorphicConfigList, KeepsAcceptedKindsInOrder) {
    const auto room = Read<CabinetConfig>(R"({"components": [{"cabinetComponentSkill": {}}, 5, {}, {"price": {}},
        {"roomBornBonus": null}, {"roomBornBonus": {"bonusId": "a"}}, {"roomBornBonus": {"bonusId": "b"}}]})");
    // Four of the seven entries remain and one of those is null, so code that walks Components has
    // to expect null. The typed lookups below pass over it.
    ASSERT_EQ(room.Components().size(), 4u);
    EXPECT_EQ(room.Components()[1], nullptr);
    EXPECT_EQ(room.GetFirstComponent<RoomBornBonusConfig>()->BonusId, "a");
    EXPECT_EQ(room.Components.All<RoomBornBonusConfig>().size(), 2u);
    EXPECT_EQ(room.GetFirstComponent<CabinetComponentDescriptionConfig>(), nullptr);

    // Unlike the room and number lists above, an absent component list reads as empty.
    EXPECT_TRUE(Read<CabinetConfig>("{}").Components().empty());
}

TEST(PolymorphicConfig, WithABadBodyFailsEveryRead) {
    const auto quest = Read<QuestConfig>(R"({"view": {"questViewCommon": {"order": "x"}},
        "hints": [{"hintChestTap": {}}, {"hintRoomTap": {"roomTypeId": []}}]})");
    for (int read = 0; read < 2; ++read) {
        // The index in the message is the position in the list: the first hint is good, the second
        // is not.
        EXPECT_ERROR(quest.View(), JsonError, "questViewCommon: order: expected");
        EXPECT_ERROR(quest.Hints(), JsonError, "[1]: hintRoomTap: roomTypeId: expected");
    }
}

TEST(ConfigMember, NamesItsFileAndRowWhenItsFirstReadFails) {
    const TestConfigs configs(
        R"({"constant": {"adsChestTimerDuration": "1e99999"}, "moneySequence": {"steps": {"numbers": ["x"]}},
        "shopOffer": {"pack": {"price": {"shopOfferPriceMoney": {"amount": "2.5"}}, "view": [{"shopOfferViewHard": 5}]}}})");
    const auto& tables = configs.Manager;
    const auto& pack = tables.ShopOfferTable().At("pack");

    // The constant file has no row keys, so its message goes from the file name straight to the
    // cause; the others name file, then row.
    EXPECT_ERROR(tables.Constant().AdsChestTimerDuration(), OverflowError, "constant: A number has more than");
    EXPECT_ERROR(tables.MoneySequenceTable().At("steps").Numbers(), Error, "moneySequence: steps: 'x' is not");
    EXPECT_ERROR(pack.Price.As<ShopOfferPriceMoneyConfig>()->Amount(), Error, "shopOffer: pack: '2.5' is not");
    EXPECT_ERROR(pack.View(), Error, "shopOffer: pack: [0]: shopOfferViewHard: expected");
}

TEST(RawCommand, KeepsTheJsonAsWritten) {
    // Property order survives and only the spacing goes. A null entry becomes an empty command but
    // keeps its place, so later indexes do not shift.
    const auto quest = Read<QuestConfig>(R"({"additionalBonuses": [{"z": {}, "a": 1}, null, true, "x"]})");
    EXPECT_EQ(WriteJson(*quest.AdditionalBonuses.at(0)), R"({"z":{},"a":1})");
    EXPECT_FALSE(quest.AdditionalBonuses.at(1));
    EXPECT_EQ(WriteJson(*quest.AdditionalBonuses.at(2)), "true");
    EXPECT_EQ(WriteJson(*quest.AdditionalBonuses.at(3)), R"("x")");
    EXPECT_THROW(*quest.CompleteBonus, NullReferenceError);
    EXPECT_THROW(Read<BonusConfig>(R"({"command": [{}]})"), JsonError);
}

TEST(EmbeddedConfig, ReadsNullAsAbsentWhereATableRowMayNotBeNull) {
    // A null embedded object reads like one with nothing set, and a null in a list of them still
    // takes up a slot.
    const TestConfigs configs(R"({"cabinetType": {"x": {"timeBoostPrice": null, "devices": [null, {"price": null}]}},
        "dialog": {"d": {"replicas": [null, {"localizationId": "hello"}]}}})");
    const auto& cabinet = configs.Manager.CabinetTypeTable().At("x");
    EXPECT_FALSE(cabinet.TimeBoostPrice.Amount.IsSet());
    ASSERT_EQ(cabinet.Devices.size(), 2u);
    EXPECT_TRUE(cabinet.Devices[1].Price.MoneyId.empty());
    EXPECT_EQ(configs.Manager.DialogTable().At("d").Replicas.at(1).LocalizationId, "hello");

    // In a table, by contrast, a null row is refused, and the error names the file and the row.
    configs.Storage->Files["money"] = R"({"soft": null})";
    EXPECT_ERROR(configs.Manager.MoneyTable(), JsonError, "money: soft: expected an object");
}

} // namespace
} // namespace wardwell
