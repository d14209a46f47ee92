/*
 * Fills tapped and held buttons with a click handler, a price and an optional caption. Read binds
 * the template's parts, Awake hides a caption that has no key, and SetContent may run again later
 * to replace what is shown.
 */
#include "ui/elements/buttons/price_buttons.h"

#include "app/services/localization/text_localization.h"
#include "engine/templates/template_fields.h"
#include "ui/elements/display/price_object.h"

namespace wardwell {
namespace {

/// A caption without a key leaves its room to the price.
void ShowIfKeyed(const Handle<UITextLocalizationCustom>& caption) {
    if (caption) caption->Object().SetActive(!caption->LocKey().empty());
}

} // namespace

void UIButtonPrice::Read(FieldReader& read) {
    UISimpleButton::Read(read("caption", _caption)("priceObject", _priceObject));
    read("loadingBlip", _loadingBlip)("priceContent", _priceContent);
}

void UIButtonPrice::Awake() {
    UISimpleButton::Awake();
    ShowIfKeyed(_caption);
}

void UIButtonPrice::SetContent(std::function<void()> onClick, const Sprite* priceIcon, std::string_view priceAmount,
                               std::string_view captionLocKey) {
    SetContent(std::move(onClick), priceAmount, captionLocKey);
    // The call above has already set the amount without an icon, so the price is set once more
    // with both.
    _priceObject->SetContent(priceIcon, priceAmount);
}

void UIButtonPrice::SetContent(std::function<void()> onClick, std::string_view priceAmount,
                               std::string_view captionLocKey) {
    OnClick = std::move(onClick);
    _priceObject->SetContent(priceAmount);
    // Stopping here keeps both the key and the visibility of the caption. It also lets a template
    // do without a caption, as long as no key is given, since the next line uses the caption
    // unchecked.
    if (captionLocKey.empty()) return;
    _caption->SetKey(captionLocKey);
    ShowIfKeyed(_caption);
}

void UIButtonPrice::SetPriceReady(bool ready) {
    // With either part absent nothing is switched, so a price is not hidden without a spinner to
    // take its place.
    if (!_priceContent || !_loadingBlip) return;
    _priceContent->SetActive(ready);
    _loadingBlip->SetActive(!ready);
}

void UIButtonPriceHold::Read(FieldReader& read) {
    UIHoldPulseButton::Read(read("caption", _caption)("priceObject", _priceObject));
}

void UIButtonPriceHold::Awake() {
    UIHoldPulseButton::Awake();
    ShowIfKeyed(_caption);
}

void UIButtonPriceHold::SetContent(std::function<void()> onClick, const Sprite* priceIcon,
                                   std::string_view priceAmount) {
    OnClick = std::move(onClick);
    _priceObject->SetContent(priceIcon, priceAmount);
}

void UIButtonPriceHold::SetContent(std::function<void()> onClick, std::string_view priceAmount) {
    OnClick = std::move(onClick);
    SetContent(priceAmount);
}

// Leaves OnClick alone, so a price can be refreshed without handing over the handler again.
void UIButtonPriceHold::SetContent(std::string_view priceAmount) {
    _priceObject->SetContent(priceAmount);
}

} // namespace wardwell
