/*
 * Declares the cards of the location window and the department rows inside them. UILocationElement
 * builds on MoveCard for a location that can be bought, while UILocationSoonElement has just a
 * caption and so needs neither a price nor an update.
 */
#pragma once

#include <string_view>

#include "app/util/scene_object_instantiator.h"
#include "ui/windows/location/move_card.h"

namespace wardwell {

class UIPriceObject;
struct LocationViewComingSoonConfig;
struct LocationViewCommonConfig;
struct ResourceConfig;

/// A department that a location adds.
class UILocationCabinetElement final : public Component {
public:
    void Read(FieldReader& read) override;
    // The icon is passed on as a pointer, and the name is already localized by the caller.
    void SetContent(const ResourceConfig* cabinetIcon, std::string_view cabinetLocalizedName);

private:
    Handle<IconElement> _cabinetIcon;
    Handle<Label> _cabinetName;
};

/// A location in the location window: its bonus, its new departments and the price of moving there.
class UILocationElement final : public MoveCard {
public:
    UILocationElement(ButtonPriceController::IFactory& priceControllers, const LocationEntity& locationEntity,
                      ICommandHandler& commandHandler, ISceneObjectInstantiator& instantiator)
        : MoveCard(priceControllers, locationEntity, commandHandler), _instantiator(instantiator) {}
    void Read(FieldReader& read) override;

    // The card keeps the address of the location, so the config must outlive it.
    void SetContent(const LocationConfig& location);

private:
    void ShowView(const LocationViewCommonConfig& view);
    // Called from MoveCard's Update, including once during SetContent, so the handles must be read
    // before then.
    void ShowDistance(Distance distance) override;

    // Kept here because MoveCard makes no objects of its own; this card needs it for the
    // department rows.
    ISceneObjectInstantiator& _instantiator;
    TemplateRef _locationCabinetTemplate = nullptr;
    Handle<UIPriceObject> _bonusPrice;
    Handle<SceneObject> _background, _backgroundComplete, _buttonComplete, _cabinetsListContent;
};

/// A location that is only announced.
class UILocationSoonElement final : public Component {
public:
    void Read(FieldReader& read) override { _caption.Read(read); }
    void SetContent(const LocationViewComingSoonConfig& view);

private:
    LocationCaption _caption;
};

} // namespace wardwell
