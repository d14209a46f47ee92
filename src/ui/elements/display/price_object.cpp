/*
 * Fills a price tag from several kinds of input. The overloads for money and prices turn their
 * argument into an icon and a shortened text, then end in the text overload, where the label is
 * written.
 */
#include "ui/elements/display/price_object.h"

#include "app/services/formatting/money_shortener.h"
#include "app/util/resource_manager.h"
#include "config/economy/money_configs.h"
#include "engine/canvas/label.h"
#include "engine/canvas/picture.h"
#include "engine/templates/template_fields.h"

namespace wardwell {

void UIPriceObject::Read(FieldReader& read) {
    read("priceImage", _priceImage)("priceText", _priceText);
}

void UIPriceObject::SetContent(const Sprite* icon, std::string_view amount, bool useX) {
    _priceImage->SetSprite(icon);
    SetContent(amount, useX);
}

void UIPriceObject::SetContent(std::string_view amount, bool useX) {
    // With `useX`, "25" becomes "X 25"; without it the amount stands alone.
    _priceText->SetText(std::string(useX ? "X " : "").append(amount));
}

void UIPriceObject::SetContent(const MoneyConfig& money, const BigInteger& amount, bool useX) {
    SetContent(_spriteManager.GetSprite(money.IconIdRef()), _moneyShortener.Shorten(amount), useX);
}

void UIPriceObject::SetContent(const PricePair& price, bool useX) {
    // A price must name its currency, since the icon comes from it.
    SetContent(Required(price.MoneyType, "The currency of a price"), price.Amount, useX);
}

} // namespace wardwell
