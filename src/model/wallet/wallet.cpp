/*
 * Keeps balances and lifetime earnings by currency key. Pay and Receive both go through Change,
 * which refuses an overdraft, while Set overwrites a balance outright. Both writers pass the new
 * balance through SaveLimits, add any gain to the earnings, and notify last, so listeners find the
 * wallet up to date.
 */
#include "model/wallet/wallet.h"

#include "base/format.h"
#include "config/economy/money_configs.h"
#include "model/notifications/notifications.h"
#include "model/save/decoders/player_decoders.h"
#include "model/save/encoder.h"
#include "model/save/save_limits.h"

namespace wardwell {

namespace {

const std::string& MoneyIdOf(const PricePair& pair) {
    return Required(pair.MoneyType, "The money type of an amount").Key;
}

} // namespace

void Wallet::Encode(IEncoder& encoder) const {
    encoder.Encode("Wallet", _wallet);
    encoder.Encode("EarnStats", _earnStats);
}

void Wallet::SetupFromDecoder(const IWalletDecoder& decoder) {
    decoder.DecodeWallet(_wallet);
    decoder.DecodeEarnStats(_earnStats);
    // A debt would make every income that does not clear it fail as an overdraft.
    for (const auto& [moneyId, balance] : _wallet)
        if (balance < 0) throw ArgumentOutOfRangeError(Format("The saved balance of '{0}' is negative", moneyId));
}

BigInteger Wallet::Amount(std::string_view moneyId) const {
    return AmountFrom(moneyId, _wallet);
}

BigInteger Wallet::Amount(const MoneyConfig& money) const {
    return Amount(money.Key);
}

BigInteger Wallet::AmountEarned(std::string_view moneyId) const {
    return AmountFrom(moneyId, _earnStats);
}

bool Wallet::CanPay(const PricePair& price) const {
    return Amount(MoneyIdOf(price)) >= price.Amount;
}

BigInteger Wallet::AmountFrom(std::string_view moneyId, const Amounts& amounts) {
    // A currency without an entry reads as 0, so callers need not create one first.
    const auto* amount = moneyId.empty() ? nullptr : amounts.Find(moneyId);
    return amount ? *amount : 0;
}

void Wallet::Set(std::string_view moneyId, const BigInteger& quantity) {
    if (quantity < 0) throw Error(Format("Wallet: Invalid quantity {0}", quantity));
    const auto balance = SaveLimits::Saturated(quantity);
    // Must run before the balance is overwritten, as the gain is measured against the old one:
    // going from 100 to 150 earns 50, going from 150 to 80 earns nothing.
    AddEarnStats(moneyId, balance - Amount(moneyId));
    _wallet[moneyId] = balance;
    _notifications.Post<NotificationChanged>(*this);
    _notifications.Post<NotificationSetMoney>(*this, moneyId, balance);
}

void Wallet::Change(std::string_view moneyId, const BigInteger& quantity) {
    if (quantity.IsZero()) return;
    const auto current = Amount(moneyId);
    const auto result = current + quantity;
    if (result < 0)
        throw Error(Format("ChangeMoneyException: not enough money! moneyId = {0}, current money = {1}, change = {2}",
                           moneyId, current, quantity));
    const auto balance = SaveLimits::Saturated(result);
    // Counts what really arrived, not what was asked for. If the limit leaves room for 10 of an
    // income of 25, both the earnings and the notification say 10; if it leaves room for none,
    // nobody is notified.
    const auto change = balance - current;
    if (change.IsZero()) return;
    AddEarnStats(moneyId, change);
    _wallet[moneyId] = balance;
    _notifications.Post<NotificationChanged>(*this);
    _notifications.Post<NotificationChangedMoney>(*this, moneyId, change);
}

void Wallet::Pay(const PricePair& price) {
    // With a balance of 30, a price of 50 would leave -20, so Change throws and the balance stays
    // 30.
    Change(MoneyIdOf(price), -price.Amount);
}

void Wallet::Receive(const PricePair& reward) {
    Change(MoneyIdOf(reward), reward.Amount);
}

void Wallet::AddEarnStats(std::string_view moneyId, const BigInteger& difference) {
    // Spending never lowers the total earned.
    if (difference <= 0) return;
    auto& earned = _earnStats[moneyId];
    earned = SaveLimits::Saturated(earned + difference);
}

} // namespace wardwell
