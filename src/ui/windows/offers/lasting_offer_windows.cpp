/*
 * Shows one offer as either on sale or already bought. SetContent looks the offer up and keeps its
 * entry; Update and the button's callback then run UpdateVisuals, which asks the subclass's
 * IsBought and shows either the button or the bought mark.
 */
#include "ui/windows/offers/lasting_offer_windows.h"

#include "engine/templates/template_fields.h"
#include "model/offers/offers_service.h"
#include "model/skills/skill_resolver_interfaces.h"
#include "ui/elements/buttons/universal_offer_button.h"
#include "ui/elements/display/captioned_pictures.h"

namespace wardwell {

void LastingOfferWindow::Read(FieldReader& read) {
    read("header", _header)("offerButton", _offerButton)("buyCompleted", _buyCompleted);
}

void LastingOfferWindow::SetContent(const std::string& offerId) {
    _header->SetContent([this] { Close(); }, {}, {});
    _entry = _offers.GetOfferEntry(offerId);
    if (!_entry) throw Error("Cannot find offer " + offerId);
    UpdateVisuals();
    _offerButton->SetContent(_entry->Config, [this] { UpdateVisuals(); });
}

void LastingOfferWindow::UpdateVisuals() {
    // Guards an Update that comes before SetContent has found an entry.
    if (!_entry) return;
    const bool isBought = IsBought(*_entry);
    _buyCompleted->SetActive(isBought);
    _offerButton->Object().SetActive(!isBought);
}

// A skill above zero means bought; an offer with no view of this kind counts as not bought.
bool UIWindowNoAds::IsBought(const OfferEntry& entry) const {
    bool isBought = false;
    for (const auto* view : entry.Config.View.All<ShopOfferViewFreeOffersForAdsConfig>()) {
        if (view->NoAdsSkillId.empty())
            throw Error("Offer " + entry.Config.Key + " view does not have skillId set! Check configs.");
        isBought = _skills.GetSkill(view->NoAdsSkillId) > 0;
    }
    return isBought;
}

bool UIWindowSpecialOffers::IsBought(const OfferEntry& entry) const {
    return !entry.IsAvailable;
}

} // namespace wardwell
