#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "ui/elements/buttons/button_price_controller.h"
#include "ui/windows/location/location_caption.h"

namespace wardwell {

class ICommandHandler;
class LocationEntity;
struct LocationConfig;

/// A card in a list that sells the move to one location, and keeps up with where the hospital stands.
class MoveCard : public Component {
public:
    MoveCard(ButtonPriceController::IFactory& priceControllers, const LocationEntity& locationEntity,
             ICommandHandler& commandHandler)
        : _priceControllers(priceControllers), _locationEntity(locationEntity), _commandHandler(commandHandler) {}
    /// Those of the caption, and "buttonMoveToLocation".
    void Read(FieldReader& read) override;

    const LocationConfig* Location() const { return _location; }

protected:
    enum class Distance { Reached, Next, Later };

    /// Puts the location's price on the button, and points the card's hint at it.
    void OfferMove();
    Distance DistanceToLocation() const;

    virtual void ShowDistance(Distance distance) = 0;
    /// Whether the button may be pressed, once the wallet covers the price.
    virtual bool AllowsMove() const { return DistanceToLocation() == Distance::Next; }
    virtual void OnMoveToLocationClick();

    const LocationConfig* _location = nullptr;
    LocationCaption _caption;
    Handle<UIButtonPrice> _buttonMoveToLocation;

private:
    void Update() override;
    void OnDestroy() override { _buyButtonController.reset(); }

    ButtonPriceController::IFactory& _priceControllers;
    const LocationEntity& _locationEntity;
    ICommandHandler& _commandHandler;
    std::unique_ptr<ButtonPriceController> _buyButtonController;
};

} // namespace wardwell
