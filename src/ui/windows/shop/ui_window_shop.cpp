/*
 * Builds the shop from the config's offer table. RefreshContent sorts the offers, empties the
 * shelves and passes each offer to three Add methods, which return without a card when the offer
 * lacks their kind of view. Shelves start hidden and AddCard shows them, so one without cards
 * stays hidden. Hiring a director runs the same rebuild again.
 */
#include "ui/windows/shop/ui_window_shop.h"

#include <algorithm>

#include "app/util/scene_object_instantiator.h"
#include "app/util/staff_extensions.h"
#include "base/log.h"
#include "config/i_config_manager.h"
#include "config/staff/staff_configs.h"
#include "engine/templates/template_fields.h"
#include "model/offers/offer_lib.h"
#include "model/offers/offers_service.h"
#include "model/services/analytics_service.h"
#include "ui/elements/buttons/simple_buttons.h"
#include "ui/windows/shop/shop_cards.h"
#include "ui/windows/staff/ui_staff_shop_element.h"

namespace wardwell {

void UIWindowShop::Shelf::Read(FieldReader& read) {
    read("content", Content)("card", Card);
}

void UIWindowShop::Read(FieldReader& read) {
    read("backButton", _backButton)("directorBlock", _directorBlock)("directors", _directors);
    read("smallGold", _smallGold)("largeGold", _largeGold);
    read("smallSoftTime", _smallSoftTime)("largeSoftTime", _largeSoftTime);
}

void UIWindowShop::SetContent() {
    _backButton->OnClick = [this] { Close(); };
    RefreshContent();
    _analytics.SendEvent("bank_open");
}

// Sent on destruction instead of from the back button, so other ways of closing count too.
void UIWindowShop::OnDestroy() {
    _analytics.SendEvent("bank_close");
}

void UIWindowShop::RefreshContent() {
    std::vector<const ShopOfferConfig*> offers;
    for (const auto& [key, offer] : _configManager.ShopOfferTable()) offers.push_back(&offer);
    // Stable, so offers with the same Order keep the table's sequence from one rebuild to the
    // next.
    std::ranges::stable_sort(offers, {}, &ShopOfferConfig::Order);

    ClearLists();
    for (const auto* offer : offers) {
        AddDirectorCard(*offer);
        AddGoldCard(*offer);
        AddSoftTimeCard(*offer);
    }
}

void UIWindowShop::ClearLists() {
    _directorBlock->SetActive(false);
    for (const auto* shelf : {&_directors, &_smallGold, &_largeGold, &_smallSoftTime, &_largeSoftTime}) {
        shelf->Content->DestroyChildren();
        shelf->Content->SetActive(false);
    }
}

// Card must be a component that the shelf's template carries. Showing the shelf here is what
// undoes ClearLists.
template <class Card>
Card& UIWindowShop::AddCard(const Shelf& shelf) {
    shelf.Content->SetActive(true);
    return _instantiator.InstantiateWithComponent<Card>(shelf.Card, shelf.Content.Get());
}

void UIWindowShop::AddDirectorCard(const ShopOfferConfig& offer) {
    const auto* view = offer.TryGetView<ShopOfferViewStaffConfig>();
    // The view is tested first, so the entry is demanded only of staff offers; other offers may do
    // without one.
    if (!view || !Required(_offers.GetOfferEntry(offer.Key), "The offer's entry").IsAvailable) return;
    // Staff of any other type gets no card in this window.
    if (Required(view->StaffIdRef(), "The offer's staff").Type != "Director") return;

    const auto onHired = [this, view] {
        SetStaff(_commandHandler, view->StaffId, nullptr);
        // As of the start of this frame, the director was still on sale.
        _offers.UpdateOfferStates(/*force=*/true);
        // The steps above may have led to this window being closed, and its shelves must not be
        // touched then. The rebuild also destroys the card that made this call, so it has to stay
        // the last step.
        if (!IsDestroyed()) RefreshContent();
    };
    _directorBlock->SetActive(true);
    AddCard<UIStaffShopElement>(_directors).SetContent(&offer, onHired);
}

// Only "Small" selects the small shelf; any other DisplaySize goes to the large one.
// AddSoftTimeCard sorts in the same way.
void UIWindowShop::AddGoldCard(const ShopOfferConfig& offer) {
    if (const auto* view = offer.TryGetView<ShopOfferViewHardConfig>())
        AddCard<UICardShopCurrency>(view->DisplaySize == "Small" ? _smallGold : _largeGold).SetContent(offer, *view);
}

void UIWindowShop::AddSoftTimeCard(const ShopOfferConfig& offer) {
    const auto* view = offer.TryGetView<ShopOfferViewSoftTimeConfig>();
    if (!view) return;
    // An offer with the view but without a time reward is logged and left out, so the remaining
    // offers still get their cards.
    if (const auto* reward = OfferLib::FindRewardTime(offer))
        AddCard<UICardShopSoftTime>(view->DisplaySize == "Small" ? _smallSoftTime : _largeSoftTime)
            .SetContent(offer, *reward);
    else
        Log::Info("ShopOfferViewSoftTime " + offer.Key + " is expected to have ShopOfferRewardTime. Skip offer");
}

} // namespace wardwell
