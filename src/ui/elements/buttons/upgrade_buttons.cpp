/*
 * Binds the parts of an upgrade button and swaps its price button for the object shown at the cap.
 * Each subclass reads its own price button and answers it through PriceButton, which lets the base
 * hide it without knowing its type.
 */
#include "ui/elements/buttons/upgrade_buttons.h"

#include "engine/templates/template_fields.h"

namespace wardwell {

void UIButtonUpgradeBase::Read(FieldReader& read) {
    read("maxUpgradeReachedObject", MaxUpgradeReachedObject);
}

void UIButtonUpgradeBase::SetMaxReached(bool reached) {
    MaxUpgradeReachedObject->SetActive(reached);
    PriceButton().SetVisibility(!reached);
}

void UIButtonUpgrade::Read(FieldReader& read) {
    UIButtonUpgradeBase::Read(read("buttonPrice", ButtonPrice));
}

void UIButtonUpgradeHold::Read(FieldReader& read) {
    UIButtonUpgradeBase::Read(read("buttonPriceHold", ButtonPriceHold));
}

} // namespace wardwell
