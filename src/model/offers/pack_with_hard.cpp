/*
 * Sums what the hard views of each pack of a currency display, then picks the pack that fits a
 * missing amount.
 */
#include "model/offers/pack_with_hard.h"

#include <algorithm>
#include <vector>

#include "base/error.h"
#include "config/economy/shop_configs.h"
#include "config/i_config_manager.h"

namespace wardwell {

PackWithHard ChoosePackWithHard(const IConfigManager& configManager, std::string_view currencyId,
                                const BigInteger& missing) {
    std::vector<PackWithHard> packs;
    for (const auto& offer : configManager.ShopOfferTable().Values()) {
        if (offer.OfferType != currencyId) continue;
        BigInteger total;
        for (const auto* view : offer.View.All<ShopOfferViewHardConfig>()) total += view->DisplayReward();
        packs.push_back({&offer, total});
    }
    // Must come before the choice below, which reads the last pack when none covers the amount.
    if (packs.empty()) throw ArgumentOutOfRangeError("No configs with hard has been found!");

    std::ranges::stable_sort(packs, {}, &PackWithHard::TotalHard);
    // Finds the first total not below the missing amount. With packs of 100, 500 and 1200, missing
    // 300 gives 500, and missing 2000 gives 1200.
    const auto covering = std::ranges::lower_bound(packs, missing, {}, &PackWithHard::TotalHard);
    return covering == packs.end() ? packs.back() : *covering;
}

} // namespace wardwell
