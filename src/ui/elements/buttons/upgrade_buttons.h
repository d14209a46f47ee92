#pragma once

#include "ui/elements/buttons/price_buttons.h"

namespace wardwell {

/// A price button, and what stands in its place once there is nothing more to buy.
class UIButtonUpgradeBase : public Component {
public:
    Handle<SceneObject> MaxUpgradeReachedObject;

    void Read(FieldReader& read) override;
    void SetMaxReached(bool reached);

private:
    virtual UIButtonBase& PriceButton() const = 0;
};

/// An upgrade that is bought by a tap.
class UIButtonUpgrade final : public UIButtonUpgradeBase {
public:
    Handle<UIButtonPrice> ButtonPrice;

    void Read(FieldReader& read) override;

private:
    UIButtonBase& PriceButton() const override { return *ButtonPrice; }
};

/// An upgrade that is bought again and again while its button is held.
class UIButtonUpgradeHold final : public UIButtonUpgradeBase {
public:
    Handle<UIButtonPriceHold> ButtonPriceHold;

    void Read(FieldReader& read) override;

private:
    UIButtonBase& PriceButton() const override { return *ButtonPriceHold; }
};

} // namespace wardwell
