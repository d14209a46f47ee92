#pragma once

#include <functional>
#include <string_view>

#include "ui/windows/staff/abstract_ui_staff.h"

namespace wardwell {

class UIButtonUniversalOffer;
struct ShopOfferConfig;

/// The card of a doctor or director who is for hire.
class UIStaffShopElement final : public AbstractUIStaff {
public:
    UIStaffShopElement(ISceneObjectInstantiator& instantiator, const SpriteManager& spriteManager,
                       const TimeSpanShortener& timeSpanShortener)
        : AbstractUIStaff(instantiator, spriteManager, timeSpanShortener) {}

    void Read(FieldReader& read) override;

    /// `refreshCallback` runs after the purchase.
    void SetContent(const ShopOfferConfig* shopOffer, std::function<void()> refreshCallback, Options options = {},
                    std::string_view cabinetAnalyticKey = {});

private:
    Handle<UIButtonUniversalOffer> _buttonBuyOffer;
};

} // namespace wardwell
