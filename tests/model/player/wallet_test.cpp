/*
 * Checks the balances a wallet keeps, the totals it counts as earned and the notifications it
 * posts through its center.
 */
#include "model/wallet/wallet.h"

#include "model/notifications/notification_center.h"
#include "model/notifications/notification_observers.h"
#include "support/base/test_configs.h"
#include "support/base/throws.h"
#include "support/headless/notification_recorder.h"

namespace wardwell {
namespace {

class WalletTest : public ::testing::Test {
protected:
    // Money is built from Center, so Center must be declared first.
    NotificationCenter Center;
    Wallet Money{Center};
};

TEST_F(WalletTest, EarningsCountOnlyIncreases) {
    Money.Change("soft", 10);
    Money.Change("soft", -2);
    Money.Set("soft", 7);
    // Earnings grow by the rise from 7 to 12, so they come to 10 + 5 = 15; the two drops before it
    // take nothing off.
    Money.Set("soft", 12);
    EXPECT_EQ(Money.Amount("soft"), 12);
    EXPECT_EQ(Money.AmountEarned("soft"), 15);
    EXPECT_EQ(Money.Amount("hard"), 0);
}

TEST_F(WalletTest, ABalanceNeverGoesBelowZero) {
    Money.Change("soft", 4);
    EXPECT_ERROR(Money.Change("soft", -5), Error, "not enough money! moneyId = soft, current money = 4, change = -5");
    EXPECT_ERROR(Money.Set("soft", -1), Error, "Wallet: Invalid quantity -1");
    // Succeeds because the refused calls left the 4 untouched.
    Money.Change("soft", -4);
    EXPECT_EQ(Money.Amount("soft"), 0);
}

TEST_F(WalletTest, AnnouncesEveryRealChange) {
    TestConfigs configs(R"({"constant": {"hardCurrencyId": "hard"}})");
    NotificationRecorder recorder(Center, Money);
    NotificationObserverMoneyChange lastChange(Center, configs.Manager);

    Money.Set("hard", 9);
    Money.Change("hard", -3);
    // A change of 0 posts nothing, hence two pairs of names for three calls.
    Money.Change("soft", 0);
    Center.FireAll();
    EXPECT_THAT(recorder.Names(),
                ::testing::ElementsAre("Model.NotificationChanged", "Model.NotificationSetMoney",
                                       "Model.NotificationChanged", "Model.NotificationChangedMoney"));
    EXPECT_EQ(lastChange.Amount(), -3);
    EXPECT_TRUE(lastChange.IsHard());

    Money.Change("soft", 1);
    // No FireAll is needed here, as the observer hears a change when it is posted.
    EXPECT_FALSE(lastChange.IsHard());
}

} // namespace
} // namespace wardwell
