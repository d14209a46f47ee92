/*
 * Keeps the services that the popup gets from its constructor, the fields of its template and the
 * controller of its buy button. The constructor fills in the services and nothing else: the two
 * icon templates start as null and the controller starts empty.
 */
#pragma once

#include <memory>
#include <vector>

#include "app/util/scene_object_instantiator.h"
#include "ui/elements/buttons/button_price_controller.h"
#include "ui/framework/window_base.h"
#include "ui/windows/location/location_caption.h"

namespace wardwell {

class ConstructionChecker;
class ICommandHandler;
class UISimpleButton;
class UITextLocalizationCustom;
struct LocationConfig;
struct LocationViewCommonConfig;

/// Proposes the move to the location that follows the current one.
class UIPopupMoving final : public UIWindowBase {
public:
    UIPopupMoving(ICommandHandler& commandHandler, const ConstructionChecker& constructions,
                  ISceneObjectInstantiator& instantiator, ButtonPriceController::IFactory& priceControllers)
        : _commandHandler(commandHandler),
          _constructions(constructions),
          _instantiator(instantiator),
          _priceControllers(priceControllers) {}
    void Read(FieldReader& read) override;

    /// Closes the popup when that location is only announced.
    void SetContent();

private:
    void Awake() override;
    // Releases the controller as soon as the popup is destroyed, without waiting for the
    // destructor. Resetting an empty pointer does nothing, so this also holds for a popup that
    // never made one.
    void OnDestroy() override { _buyButtonController.reset(); }
    void OfferMove(const LocationConfig& target);
    void ShowGains(const LocationViewCommonConfig& view, std::size_t firstDocSprite);

    // These four are references bound once, so the objects behind them have to outlive the popup.
    ICommandHandler& _commandHandler;
    const ConstructionChecker& _constructions;
    ISceneObjectInstantiator& _instantiator;
    ButtonPriceController::IFactory& _priceControllers;

    LocationCaption _caption;
    Handle<UIButtonPrice> _buttonMoveToLocation;
    std::vector<Handle<UISimpleButton>> _closeButtons;
    TemplateRef _iconDoc = nullptr, _iconCabinet = nullptr;
    Handle<SceneObject> _docContainer, _cabinetContainer;
    // Raw pointers: clearing the list frees no sprite.
    std::vector<const Sprite*> _docSprites;
    Handle<UITextLocalizationCustom> _bonusValue;
    std::unique_ptr<ButtonPriceController> _buyButtonController;
};

} // namespace wardwell
