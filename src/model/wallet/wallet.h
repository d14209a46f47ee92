#pragma once

#include <string>
#include <string_view>

#include "base/big_integer.h"
#include "base/ordered_map.h"
#include "model/notifications/notification_sender.h"
#include "model/save/encodable.h"
#include "model/wallet/price_pair.h"

namespace wardwell {

class INotificationCenterSender;
class IWalletDecoder;

/// The player's money: a balance for each currency, and the total ever earned of each.
class Wallet final : public IEncodable, public NotificationSender {
public:
    explicit Wallet(INotificationCenterSender& notifications) : _notifications(notifications) {}

    void Encode(IEncoder& encoder) const override;
    void SetupFromDecoder(const IWalletDecoder& decoder);

    BigInteger Amount(std::string_view moneyId) const;
    BigInteger Amount(const MoneyConfig& money) const;
    BigInteger AmountEarned(std::string_view moneyId) const;
    bool CanPay(const PricePair& price) const;

    void Set(std::string_view moneyId, const BigInteger& quantity);
    /// A negative quantity pays. Fails, changing nothing, when the balance does not cover it.
    void Change(std::string_view moneyId, const BigInteger& quantity);
    void Pay(const PricePair& price);
    void Receive(const PricePair& reward);

private:
    using Amounts = OrderedMap<std::string, BigInteger>;

    static BigInteger AmountFrom(std::string_view moneyId, const Amounts& amounts);
    void AddEarnStats(std::string_view moneyId, const BigInteger& difference);

    INotificationCenterSender& _notifications;
    Amounts _wallet;
    Amounts _earnStats;
};

} // namespace wardwell
