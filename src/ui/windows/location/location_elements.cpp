/*
 * Fills the cards of the location window. UILocationElement hands the price, button and distance
 * logic to MoveCard and adds the bonus, the list of new departments and the look for a reached
 * location. MoveCard calls back into ShowDistance whenever it updates.
 */
#include "ui/windows/location/location_elements.h"

#include "base/format.h"
#include "config/assets/localization_configs.h"
#include "config/places/location_configs.h"
#include "config/rooms/cabinet_configs.h"
#include "engine/canvas/label.h"
#include "engine/templates/template_fields.h"
#include "ui/elements/buttons/price_buttons.h"
#include "ui/elements/display/captioned_pictures.h"
#include "ui/elements/display/price_object.h"

namespace wardwell {

void UILocationCabinetElement::Read(FieldReader& read) {
    read("cabinetIcon", _cabinetIcon)("cabinetName", _cabinetName);
}

void UILocationCabinetElement::SetContent(const ResourceConfig* cabinetIcon, std::string_view cabinetLocalizedName) {
    _cabinetIcon->SetContent(cabinetIcon);
    _cabinetName->SetText(cabinetLocalizedName);
}

void UILocationElement::Read(FieldReader& read) {
    // The base reads the caption and the move button, which the methods below use.
    MoveCard::Read(read);
    read("locationCabinetTemplate", _locationCabinetTemplate)("cabinetsListContent", _cabinetsListContent);
    read("bonusPrice", _bonusPrice)("buttonComplete", _buttonComplete);
    read("background", _background)("backgroundComplete", _backgroundComplete);
}

void UILocationElement::SetContent(const LocationConfig& location) {
    // Set before OfferMove, which dereferences the pointer for the price and the distance.
    _location = &location;
    OfferMove();
    // The bonus and departments exist in the common kind of view, so another kind leaves those
    // widgets as they are.
    if (const auto* view = location.View.As<LocationViewCommonConfig>()) ShowView(*view);
}

void UILocationElement::ShowView(const LocationViewCommonConfig& view) {
    _caption.Show(view);
    _bonusPrice->SetContent(Format("x{0}", view.BonusValue));
    // Clears the rows of the previous location, as a second SetContent would otherwise add to
    // them.
    _cabinetsListContent->DestroyChildren();
    for (const auto* type : view.NewCabinetTypesList()) {
        const auto* name = type->CabinetTypeNameLocatizationIdRef();
        _instantiator
            .InstantiateWithComponent<UILocationCabinetElement>(_locationCabinetTemplate, &*_cabinetsListContent)
            .SetContent(type->CabinetTypeIconIdRef(), name ? name->Text() : "CABINET NAME HERE");
    }
}

// Next and Later look the same here; the difference between them lies in whether MoveCard lets the
// button be pressed.
void UILocationElement::ShowDistance(Distance distance) {
    const bool reached = distance == Distance::Reached;
    _buttonMoveToLocation->SetVisibility(!reached);
    _buttonComplete->SetActive(reached);
    // Both backgrounds are optional in the template, unlike the button and the completion mark,
    // which are used without a check.
    if (_background) _background->SetActive(!reached);
    if (_backgroundComplete) _backgroundComplete->SetActive(reached);
}

void UILocationSoonElement::SetContent(const LocationViewComingSoonConfig& view) {
    _caption.Show(view);
}

} // namespace wardwell
