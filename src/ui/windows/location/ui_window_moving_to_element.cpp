/*
 * Shows a location as a card in one of four states: announced, next, later or reached. SetContent
 * picks the announced state itself and leaves the others to OfferMove, whose distance arrives
 * through ShowDistance; both ways end in ShowState, which sets every object anew.
 */
#include "ui/windows/location/ui_window_moving_to_element.h"

#include "config/places/location_configs.h"
#include "engine/templates/template_fields.h"
#include "ui/elements/buttons/price_buttons.h"
#include "world/services/constructions_availability_service.h"

namespace wardwell {

void UIWindowMovingToElement::Read(FieldReader& read) {
    MoveCard::Read(read);
    read("backgroundNormal", _backgroundNormal)("backgroundLocked", _backgroundLocked);
    read("backgroundComplete", _backgroundComplete)("completeObject", _completeObject)("lockedObject", _lockedObject);
    read("whiteNamesObject", _whiteNamesObject)("comingSoonObject", _comingSoonObject);
    read("buildFirstObject", _buildFirstObject);
}

void UIWindowMovingToElement::SetContent(const LocationConfig& locationConfig, std::function<void()> closeCallback) {
    // Stored before the view is checked, so the location is known even when its config has no view
    // and the card is left as it was.
    _location = &locationConfig;
    _closeCallback = std::move(closeCallback);
    const auto* view = locationConfig.View.As<ILocationViewConfig>();
    if (!view) return;
    _caption.Show(*view);
    view->As<LocationViewComingSoonConfig>() ? ShowState(std::nullopt) : OfferMove();
}

bool UIWindowMovingToElement::AllowsMove() const {
    // A single construction that is still available is enough to forbid the move.
    return MoveCard::AllowsMove() && _constructions.AvailableConstructionsCount() == 0;
}

void UIWindowMovingToElement::OnMoveToLocationClick() {
    // The move is handled first and the callback, which may be empty, runs last.
    MoveCard::OnMoveToLocationClick();
    if (_closeCallback) _closeCallback();
}

void UIWindowMovingToElement::ShowState(std::optional<Distance> distance) const {
    using enum Distance;
    // An empty distance equals none of the enumerators, so an announced location gets the coming
    // soon object on the normal background and no button.
    _buttonMoveToLocation->SetVisibility(distance == Next);
    _whiteNamesObject->SetActive(distance == Next);
    _buildFirstObject->SetActive(distance == Next && !AllowsMove());
    _comingSoonObject->SetActive(!distance);
    _lockedObject->SetActive(distance == Later);
    _completeObject->SetActive(distance == Reached);

    _backgroundNormal->SetActive(!distance || distance == Next);
    _backgroundLocked->SetActive(distance == Later);
    _backgroundComplete->SetActive(distance == Reached);
}

} // namespace wardwell
