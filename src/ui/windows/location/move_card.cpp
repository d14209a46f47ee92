/*
 * Sells the move to one location and keeps the button in step with the hospital's progress.
 * OfferMove creates the price controller, and Update then applies the distance rule on top of what
 * the controller decides.
 */
#include "ui/windows/location/move_card.h"

#include "commands/actions/command_handler.h"
#include "config/places/location_configs.h"
#include "engine/templates/template_fields.h"
#include "model/player/location_entity.h"
#include "ui/elements/buttons/price_buttons.h"
#include "ui/elements/location_hints.h"

namespace wardwell {

void MoveCard::Read(FieldReader& read) {
    _caption.Read(read);
    read("buttonMoveToLocation", _buttonMoveToLocation);
}

void MoveCard::OfferMove() {
    // The controller enables the button at every payment, so the card has its say right after.
    _buyButtonController = _priceControllers.Create(
        *_buttonMoveToLocation, [this] { OnMoveToLocationClick(); }, [this] { Update(); });
    _buyButtonController->SetData(&_location->Price);
    Update();
    if (auto* hint = Object().Get<MoveToLocationHintView>()) hint->SetContent(*_location);
}

MoveCard::Distance MoveCard::DistanceToLocation() const {
    // Widened to 64 bits before subtracting, so 32-bit orders cannot overflow. With the hospital
    // at order 4, a location at 4 or below is Reached, 5 is Next and 6 is Later.
    const auto steps =
        std::int64_t{_location->Order} - Required(_locationEntity.Config(), "The hospital's location").Order;
    return steps <= 0 ? Distance::Reached : steps == 1 ? Distance::Next : Distance::Later;
}

void MoveCard::OnMoveToLocationClick() {
    _commandHandler.MoveToLocation(_location->Key);
}

void MoveCard::Update() {
    // Before OfferMove there is no location to measure against.
    if (!_buyButtonController) return;
    // Turns the button off but never on, which leaves the wallet's verdict to the price
    // controller.
    if (!AllowsMove()) _buttonMoveToLocation->SetInteractable(false);
    ShowDistance(DistanceToLocation());
}

} // namespace wardwell
