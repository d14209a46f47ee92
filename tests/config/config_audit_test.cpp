/*
 * Audits whole sets of config tables held in memory, one that must pass and one with planted
 * faults. AuditConfigs reads a storage and gathers errors, warnings and text keys in a report
 * instead of stopping at the first fault, so the tests can compare full lists.
 */
#include "config/config_audit.h"

#include <gmock/gmock.h>

#include "base/json.h"
#include "config/configs.h"
#include "support/base/test_configs.h"

namespace wardwell {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

TEST(ConfigAudit, AcceptsASetThatUsesEveryTableKindAndMember) {
    const Json files = ParseJson(SourceFolderStorage("tests/config")->ReadTextFile("every_table").value());
    const TestConfigs configs;
    for (const auto& [name, content] : files.items()) configs.Storage->Files[name] = WriteJson(content);

    const auto report = AuditConfigs(configs.Storage, UnknownFields::Reject);
    // Guards the input itself: with tables gone from it, the audit could pass without having
    // covered them.
    EXPECT_EQ(files.size(), 60u);
    EXPECT_THAT(report.Errors, IsEmpty());
    EXPECT_THAT(report.Warnings, IsEmpty());
    EXPECT_THAT(report.TextKeys, ElementsAre("text"));

    // Follows references through the manager, so links are checked and not just parsing; the offer
    // names itself as its cancel offer.
    const auto& offer = *configs.Manager.HudConstant().MinerOfferIdRef();
    EXPECT_EQ(offer.View().size(), 14u);
    EXPECT_EQ(offer.TryGetView<ShopOfferViewEpidemicConfig>()->CancelOfferIdRef(), &offer);
    EXPECT_EQ(offer.TryGetReward<ShopOfferRewardMinerConfig>()->RewardMoneyPerDay.Amount(), 1000);
    EXPECT_EQ(configs.Manager.Credential().AssetBundles.At(1), "s");
}

TEST(ConfigAudit, FindsWhatOnlyALaterReadWouldHaveMet) {
    // The id "twice" stands in two room tables, "attic" names no room type here, and hintFly is no
    // known kind. The first is an error, the other two are warnings.
    const auto storage = std::make_shared<MemoryConfigStorage>(R"({
        "cabinet": {"twice": {}}, "parking": {"twice": {}},
        "quest": {"q": {"hints": [{"hintRoomTap": {"roomTypeId": "attic"}}, {"hintFly": {}}]}},
        "shopOffer": {"o": {"price": {"shopOfferPriceMoney": {"amount": "2.5"}}}}})");
    storage->Files["timer"] = std::nullopt;

    const auto report = AuditConfigs(storage);
    EXPECT_THAT(report.Errors, ElementsAre(StartsWith("shopOffer: o: price: shopOfferPriceMoney: amount: "),
                                           StartsWith("timer: "), StartsWith("room tables: ")));
    EXPECT_THAT(report.Warnings, ElementsAre(StartsWith("quest: q: the id "), StartsWith("quest: q: unknown kind ")));
    // The audit leaves no global manager set behind it.
    EXPECT_EQ(IConfig::ConfigManagerInstance, nullptr);
}

} // namespace
} // namespace wardwell
