/*
 * Compares a price with the wallet and, when the wallet is short, asks the command handler for a
 * popup with the difference. Nothing is spent here; the caller pays after a true result.
 */
#include "app/services/purchases/lack_of_gold_flow.h"

#include "base/error.h"
#include "base/format.h"
#include "base/log.h"
#include "commands/actions/command_handler.h"
#include "model/wallet/wallet.h"

namespace wardwell {

bool LackOfGoldFlow::CanPayOrProposePack(const GoldPurchase& purchase) const {
    // With a price of 120 and 50 in the wallet the shortfall is 70. An exact match gives 0 and can
    // pay.
    const BigInteger shortfall = purchase.Amount - _wallet.Amount(purchase.MoneyId);
    if (shortfall <= 0) return true;
    ProposePack(purchase, shortfall);
    return false;
}

void LackOfGoldFlow::ProposePack(const GoldPurchase& purchase, const BigInteger& shortfall) const {
    try {
        _commandHandler.ShowLackOfGoldPopup(purchase.MoneyId, shortfall,
                                            {{"item_id", purchase.ItemId}, {"value", purchase.Amount}});
    } catch (const std::exception& error) {
        // The error stops at the log, so CanPayOrProposePack still returns false.
        Log::Error(Format("Error while processing ShowLackOfGoldPopup command in {0}! {1} {2}", purchase.Seller,
                          error.what(), DescribeError(std::current_exception())));
    }
}

} // namespace wardwell
