/*
 * Checks the short texts for money and time spans against tables of inputs and results.
 */
#include <gtest/gtest.h>

#include "app/services/formatting/money_shortener.h"
#include "app/services/formatting/time_span_shortener.h"
#include "app/services/localization/localization_manager.h"
#include "support/base/test_configs.h"

namespace wardwell {
namespace {

using Cases = std::vector<std::pair<std::int64_t, std::string>>;

TEST(MoneyShortener, TruncatesToOneDecimal) {
    const TestConfigs configs(R"({"moneyShortener": {
        "one": {"threshold": "1", "alias": "c"}, "k": {"threshold": "1e3", "alias": "K"},
        "m": {"threshold": "1e6", "alias": "M"}, "outOfOrder": {"threshold": "5000", "alias": "?"}}})");
    const MoneyShortener shortener(configs.Manager);
    // Digits are cut, not rounded: 1999 / 1000 is 1.999 and shows as 1.9K, and 999'999 stays at
    // 999.9K. The entry that is out of order must not be picked for it.
    for (const auto& [amount, text] :
         Cases{{-5000, "-5000"}, {0, "0"}, {999, "999c"}, {1000, "1.0K"}, {1999, "1.9K"}, {999'999, "999.9K"}})
        EXPECT_EQ(shortener.Shorten(amount), text);
}

TEST(TimeSpanShortener, ShowsTheLargestUnits) {
    struct Initials final : ILocalizationResolver {
        // Stands in for the translation by returning the ninth character of the key, which is the
        // unit's letter.
        std::string GetText(std::string_view key) const override { return std::string(key.substr(8, 1)); }
    } initials;
    const TimeSpanShortener shortener(initials);
    for (const auto& [seconds, text] :
         Cases{{59, "0M 59S"}, {3600, "1H 0M"}, {3725, "1H 2M"}, {86'400, "1D 0H 0M"}, {-61, "-1M -1S"}})
        EXPECT_EQ(shortener.Shorten(std::chrono::seconds(seconds)), text);
}

} // namespace
} // namespace wardwell
