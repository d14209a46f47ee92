#pragma once

#include <string>
#include <string_view>

#include "base/big_integer.h"

namespace wardwell {

class ICommandHandler;
class Wallet;

/// Something that costs hard currency, as it is reported when the player cannot afford it.
struct GoldPurchase {
    std::string MoneyId;
    BigInteger Amount;
    std::string ItemId;
    /// The class that sells it, for the log.
    std::string_view Seller;
};

/// What every gold button does when the wallet is short: propose the pack that covers the difference.
class LackOfGoldFlow {
public:
    LackOfGoldFlow(const Wallet& wallet, ICommandHandler& commandHandler)
        : _wallet(wallet), _commandHandler(commandHandler) {}

    /// Whether the player can pay. If not, a pack has been proposed.
    bool CanPayOrProposePack(const GoldPurchase& purchase) const;
    /// Never fails.
    void ProposePack(const GoldPurchase& purchase, const BigInteger& shortfall) const;

private:
    const Wallet& _wallet;
    ICommandHandler& _commandHandler;
};

} // namespace wardwell
