/*
 * Opens and closes the general popups: the tutorial dialog, rewards, errors, waiting, consent and
 * the ad placeholder. Popups made with SinglePopup are tied to a member handle, through which a
 * later call can find them again; those made with MakePopup or ShowWindow leave no handle here.
 * The content is set straight after creation. Each Hide method tests its handle first, so hiding
 * something that is not up does nothing.
 */
#include "app/util/resource_manager.h"
#include "app/util/scene_object_instantiator.h"
#include "ui/framework/popups/ad_placeholder.h"
#include "ui/framework/popups/dialog_window.h"
#include "ui/framework/popups/loader_views.h"
#include "ui/framework/popups/notice_popups.h"
#include "ui/framework/popups/question_popups.h"
#include "ui/framework/popups/rate_us_popup.h"
#include "ui/framework/popups/reward_popups.h"
#include "ui/framework/windows_manager.h"

namespace wardwell {

void UIWindowsManager::ShowDialog() {
    // A dialog that is already up is left alone, so a repeated call neither plays the sound nor
    // adds the window info a second time.
    if (_windowDialog) return;
    PlayOpeningSound();
    AddWindowInfo(SinglePopup<UIWindowDialog>(_windowDialog, "UI/Windows/UIWindowTutorDialog"));
}

void UIWindowsManager::HideDialog() {
    if (_windowDialog) _windowDialog->Close();
}

// Can be called again and again while the dialog is up, once for each replica. Before ShowDialog
// or after the dialog has gone, it throws.
void UIWindowsManager::SetDialogReplica(const DialogReplicaConfig& replica) {
    if (!_windowDialog)
        throw Error("_windowDialog == null, can't set replica for non-existing window! Use ShowDialog() first!");
    _windowDialog->Object().Require<UIWindowDialog>().SetContent(replica);
}

void UIWindowsManager::ShowPopupHardCurrencyReward(const BigInteger& amount, const ResourceConfig* iconConfig) {
    // The sprite is looked up here, so the popup receives a finished picture and needs no access
    // to the configs.
    MakePopup<UIPopupHardCurrencyRewardScript>("UI/Popups/UIPopupHardCurrencyReward")
        .SetContent(amount, _spriteManager.GetSprite(iconConfig));
}

void UIWindowsManager::ShowPopupSoftCurrencyReward(const PricePair& pricePair, const ResourceConfig* iconConfig) {
    MakePopup<UIPopupCurrencyReward>("UI/Popups/UIPopupSoftCurrencyReward")
        .SetContent(pricePair, _spriteManager.GetSprite(iconConfig), /*useX=*/false);
}

void UIWindowsManager::ShowPopupCompensation(const BigInteger& currencyAmount, bool isHardCurrency) {
    MakePopup<UIPopupCompensation>("UI/Popups/UIPopupCompensation").SetContent(currencyAmount, isHardCurrency);
}

void UIWindowsManager::ShowRateUsPopup(Action handleDecline, Action handleAccept) {
    // Goes through ShowWindow, unlike its neighbours, although its template lies among the popups.
    // Both handlers are moved into the popup.
    ShowWindow<UIPopupRateUs>("UI/Popups/UIPopupRateUs").SetContent(std::move(handleDecline), std::move(handleAccept));
}

void UIWindowsManager::ShowGDPRDialog(std::function<void(bool)> consentedCallback) {
    SinglePopup<UIPopupTermsOfUse>(_popupTermsOfUse, "UI/Popups/UiPopupTermsOfUse")
        .SetContent(std::move(consentedCallback));
}

void UIWindowsManager::ShowPopupExit() {
    SinglePopup<UIPopupExit>(_popupExit, "UI/Popups/UIPopupExit").Setup();
}

// Instantiated without a parent and not remembered here, so the caller has to keep the reference
// and take the screen down itself.
SceneObject& UIWindowsManager::CreateLoaderScreen() {
    return _instantiator.Instantiate("UI/Loader/UILoaderScreen", nullptr);
}

SceneObject& UIWindowsManager::CreateLoaderThrobber(const std::string& text) {
    SceneObject& throbber = _instantiator.Instantiate("UI/Loader/UILoaderThrobber", nullptr);
    // The text is set before the throbber is handed out. As with the loader screen, removing it is
    // up to the caller.
    throbber.Require<UILoaderThrobber>().SetText(text);
    return throbber;
}

void UIWindowsManager::ShowPopupError(const std::string& title, const std::string& text, const std::string& buttonTitle,
                                      const std::string& debugText, Action buttonAction) {
    auto& popup = MakePopup<UIPopupError>("UI/Popups/UIPopupError");
    popup.SetContent(title, text, buttonTitle, debugText);
    // Assigned only after SetContent, which therefore cannot count on the action being there.
    popup.ButtonAction = std::move(buttonAction);
}

void UIWindowsManager::ShowPopupVideoError(Action buttonAction, const std::string& buttonTitle) {
    // Whichever popup comes back, it gets the title and the action of this call, so the button
    // answers to the latest caller.
    auto& popup = SinglePopup<UIPopupVideoError>(_popupVideoError, "UI/Popups/UiPopupVideoError");
    popup.SetContent(buttonTitle);
    popup.ButtonAction = std::move(buttonAction);
}

void UIWindowsManager::HidePopupVideoError() {
    if (_popupVideoError) _popupVideoError->Close();
}

// Meant to be paired with HidePopupWaiting, which finds the popup through the same handle.
void UIWindowsManager::ShowPopupWaiting(Action buttonAction) {
    auto& popup = SinglePopup<UIPopupWaiting>(_popupWaiting, "UI/Popups/UiPopupWaiting");
    popup.SetContent();
    popup.ButtonAction = std::move(buttonAction);
}

void UIWindowsManager::HidePopupWaiting() {
    if (_popupWaiting) _popupWaiting->Close();
}

void UIWindowsManager::ShowAdPlaceholder(IAdPlayback& ad) {
    // Takes the ad by reference and passes on that same object, which the caller continues to own.
    SinglePopup<UIAdPlaceholder>(_adPlaceholder, "UI/Windows/UIAdPlaceholder").SetContent(ad);
}

void UIWindowsManager::HideAdPlaceholder() {
    if (_adPlaceholder) _adPlaceholder->Close();
}

} // namespace wardwell
