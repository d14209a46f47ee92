#pragma once

namespace wardwell {

struct ShopOfferConfig;

/// Opens the popup that proposes a currency pack.
class ILackOfGoldPopupOpener {
public:
    virtual ~ILackOfGoldPopupOpener() = default;
    virtual void ShowPopupLackOfGold(const ShopOfferConfig* offer) = 0;
};

} // namespace wardwell
