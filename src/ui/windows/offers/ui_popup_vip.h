#pragma once

#include "ui/windows/offers/visit_popup.h"

namespace wardwell {

/// The visit of a star, with one try at the ad: a failed one turns the offer down.
class UIPopupVip final : public VisitPopup {
public:
    explicit UIPopupVip(const VisitPopupServices& services) : VisitPopup(services) {}

    void SetContent(const std::string& offerId);
};

} // namespace wardwell
