/*
 * Fills the card of a staff member on offer and leaves the purchase to the offer button.
 * SetContent takes only an offer with a staff view, and reads from that view whom to show.
 */
#include "ui/windows/staff/ui_staff_shop_element.h"

#include <utility>

#include "base/log.h"
#include "config/configs.h"
#include "engine/templates/template_fields.h"
#include "ui/elements/buttons/universal_offer_button.h"

namespace wardwell {

void UIStaffShopElement::Read(FieldReader& read) {
    AbstractUIStaff::Read(read);
    read("buttonBuyOffer", _buttonBuyOffer);
}

void UIStaffShopElement::SetContent(const ShopOfferConfig* shopOffer, std::function<void()> refreshCallback,
                                    Options options, std::string_view cabinetAnalyticKey) {
    // Both rejections return before anything is set, so a reused card keeps its earlier content.
    if (!shopOffer) return Log::Error("Shop offer is null");
    const auto* view = shopOffer->TryGetView<ShopOfferViewStaffConfig>();
    if (!view) return Log::Error("Shop offer is not valid: not staff view");

    _buttonBuyOffer->SetContent(*shopOffer, std::move(refreshCallback), cabinetAnalyticKey);
    SetCommonView(Required(view->StaffIdRef(), "The staff of offer " + shopOffer->Key), options);
}

} // namespace wardwell
