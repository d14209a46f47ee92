#include "ui/framework/windows_manager.h"

namespace wardwell {

void UIWindowsManager::ShowWindowShop() {
    // PENDING ShowWindow<UIWindowShop>("UI/Windows/UIWindowShop", /*dontReuse=*/true).SetContent();
}

void UIWindowsManager::ShowWindowEarnX2() {
    // PENDING ShowWindow<UIWindowEarnX2>("UI/Windows/UIWindowEarnX2").SetContent();
}

void UIWindowsManager::ShowWindowSpecialOffers(const std::string&) {
    // PENDING ShowWindow<UIWindowSpecialOffers>("UI/Windows/UIWindowSpecialOffers").SetContent(offerId);
}

void UIWindowsManager::ShowWindowNoAdsOffer(const std::string&) {
    // PENDING ShowWindow<UIWindowNoAds>("UI/Windows/UIWindowNoAds").SetContent(offerId);
}

void UIWindowsManager::FillPopupPromo(const std::string&) {
    // PENDING SinglePopup<UIPopupPromo>(_uiPopupPromo, "UI/Popups/UIPopupPromo").SetContent(offerId);
}

void UIWindowsManager::FillPopupLackGold(const ShopOfferConfig*) {
    // PENDING SinglePopup<UIPopupLackGold>(_popupLackGold, "UI/Popups/UIPopupLackGold").SetContent(offer, {});
}

} // namespace wardwell
