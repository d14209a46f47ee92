/*
 * Declares a price tag whose overloads accept a ready icon and text, a currency with an amount, or
 * a whole price. Its picture and label come from the template through `Read`, so that has to run
 * before content is set.
 */
#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "model/wallet/price_pair.h"

namespace wardwell {

class Label;
class MoneyShortener;
class Picture;
class Sprite;
class SpriteManager;

/// A currency's icon beside an amount. `useX` writes "X " before the amount.
class UIPriceObject final : public Component {
public:
    UIPriceObject(const SpriteManager& spriteManager, const MoneyShortener& moneyShortener)
        : _spriteManager(spriteManager), _moneyShortener(moneyShortener) {}

    void Read(FieldReader& read) override;
    void SetContent(const Sprite* icon, std::string_view amount, bool useX = false);
    /// Keeps the icon.
    void SetContent(std::string_view amount, bool useX = false);
    // Looks up the currency's icon and shortens the amount itself.
    void SetContent(const MoneyConfig& money, const BigInteger& amount, bool useX = false);
    void SetContent(const PricePair& price, bool useX = false);
    // The explicit `PricePair` picks the overload above; the temporary lives until that call
    // returns.
    void SetContent(const PriceConfig& price, bool useX = false) { SetContent(PricePair(price), useX); }

private:
    const SpriteManager& _spriteManager;
    const MoneyShortener& _moneyShortener;
    Handle<Picture> _priceImage;
    Handle<Label> _priceText;
};

} // namespace wardwell
