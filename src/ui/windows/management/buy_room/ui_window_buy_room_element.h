/*
 * Declares a card that shows one construction in one of five states. SetContent takes config,
 * actions and state together and can be called again, since it replaces the controllers and the
 * look.
 */
#pragma once

#include <functional>
#include <memory>

#include "engine/scene/component.h"
#include "ui/elements/buttons/button_price_controller.h"

namespace wardwell {

class IconElement;
class Label;
class UISimpleButton;
struct ConstructionConfig;

/// The card of a department that is built, can be bought, or has to wait.
class UIWindowBuyRoomElement final : public Component {
public:
    // Locked waits for an earlier construction of the same list, while LocationLocked marks an
    // entry from the blocked constructions.
    enum class RoomElementState { Default, Locked, LocationLocked, Completed, UnderConstruction };

    /// What its buttons do. Any of them may be empty.
    struct Actions {
        std::function<void()> Buy, BuyForGold, VisitSite;
    };

    explicit UIWindowBuyRoomElement(ButtonPriceController::IFactory& priceControllers)
        : _priceControllers(priceControllers) {}
    void Read(FieldReader& read) override;

    void SetContent(const ConstructionConfig& constructionConfig, const Actions& actions, RoomElementState state);

private:
    void OnDestroy() override;
    void ShowState(RoomElementState state) const;

    // Used in each SetContent, so the factory has to outlive the card.
    ButtonPriceController::IFactory& _priceControllers;
    Handle<IconElement> _roomImage;
    Handle<Label> _roomCaption;
    Handle<UIButtonPrice> _buttonBuy, _buttonBuyGold;
    Handle<UISimpleButton> _buttonSite;
    Handle<SceneObject> _defaultBackground, _grayBackground, _greenBackground;
    Handle<SceneObject> _defaultObject, _lockedObject, _locationLockedObject, _completedObject,
        _underConstructionObject;
    // Owned by the card, empty until the first SetContent and released in OnDestroy.
    std::unique_ptr<ButtonPriceController> _buyController, _buyGoldController;
};

} // namespace wardwell
