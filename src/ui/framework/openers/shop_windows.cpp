/*
 * Opens the shop, the offer windows and two popups. Each method names a component type and a
 * template path, has the manager supply the instance, and fills it through SetContent in the same
 * statement. The Show methods go through ShowWindow, while the Fill methods hand SinglePopup a
 * member kept for that one popup.
 */
#include "ui/framework/windows_manager.h"
#include "ui/windows/offers/lasting_offer_windows.h"
#include "ui/windows/offers/ui_popup_promo.h"
#include "ui/windows/offers/ui_window_earn_x2.h"
#include "ui/windows/shop/ui_popup_lack_gold.h"
#include "ui/windows/shop/ui_window_shop.h"

namespace wardwell {

void UIWindowsManager::ShowWindowShop() {
    ShowWindow<UIWindowShop>("UI/Windows/UIWindowShop", /*dontReuse=*/true).SetContent();
}

void UIWindowsManager::ShowWindowEarnX2() {
    ShowWindow<UIWindowEarnX2>("UI/Windows/UIWindowEarnX2").SetContent();
}

void UIWindowsManager::ShowWindowSpecialOffers(const std::string& offerId) {
    ShowWindow<UIWindowSpecialOffers>("UI/Windows/UIWindowSpecialOffers").SetContent(offerId);
}

void UIWindowsManager::ShowWindowNoAdsOffer(const std::string& offerId) {
    ShowWindow<UIWindowNoAds>("UI/Windows/UIWindowNoAds").SetContent(offerId);
}

void UIWindowsManager::FillPopupPromo(const std::string& offerId) {
    SinglePopup<UIPopupPromo>(_uiPopupPromo, "UI/Popups/UIPopupPromo").SetContent(offerId);
}

void UIWindowsManager::FillPopupLackGold(const ShopOfferConfig* offer) {
    // The popup is obtained first, as C++17 evaluates the object of a call before its arguments.
    // Only then does the offer pass through Required.
    SinglePopup<UIPopupLackGold>(_popupLackGold, "UI/Popups/UIPopupLackGold")
        .SetContent(Required(offer, "The pack to propose"), {});
}

} // namespace wardwell
