/*
 * Fills one card from a construction's config and switches its objects to match a state.
 * SetContent connects the two price buttons and the site button to the caller's actions, sets
 * picture and caption, and leaves the look to ShowState. The card does not work out its state: the
 * caller passes it in, together with actions that suit it.
 */
#include "ui/windows/management/buy_room/ui_window_buy_room_element.h"

#include "config/places/construction_configs.h"
#include "engine/canvas/label.h"
#include "engine/templates/template_fields.h"
#include "ui/elements/buttons/price_buttons.h"
#include "ui/elements/display/captioned_pictures.h"
#include "ui/windows/construction/ui_window_buy_room_element_hint.h"

namespace wardwell {

void UIWindowBuyRoomElement::Read(FieldReader& read) {
    read("roomImage", _roomImage)("roomCaption", _roomCaption);
    read("buttonBuy", _buttonBuy)("buttonBuyGold", _buttonBuyGold)("buttonSite", _buttonSite);
    read("defaultBackground", _defaultBackground)("grayBackground", _grayBackground);
    read("greenBackground", _greenBackground)("defaultObject", _defaultObject)("lockedObject", _lockedObject);
    read("locationLockedObject", _locationLockedObject)("completedObject", _completedObject);
    read("underConstructionObject", _underConstructionObject);
}

void UIWindowBuyRoomElement::SetContent(const ConstructionConfig& constructionConfig, const Actions& actions,
                                        RoomElementState state) {
    // Both controllers are made anew for each content, whatever the state, because the action is
    // handed over on creation. The assignment destroys the controller of the content before.
    _buyController = _priceControllers.Create(*_buttonBuy, actions.Buy);
    _buyController->SetData(&constructionConfig.Price);
    _buyGoldController = _priceControllers.Create(*_buttonBuyGold, actions.BuyForGold);
    _buyGoldController->SetData(&constructionConfig.PriceGold);
    // Replaces the previous handler even when the action is empty, so no old construction can be
    // visited from a reused card.
    _buttonSite->OnClick = actions.VisitSite;

    // Without an icon the picture stays as it was.
    if (const auto* icon = constructionConfig.IconIdRef()) _roomImage->SetContent(icon);
    _roomCaption->SetText(constructionConfig.Title());
    ShowState(state);
    // The hint is optional; a card without that component goes without.
    if (auto* hint = Object().Get<UIWindowBuyRoomElementHint>()) hint->SetContent(&constructionConfig);
}

void UIWindowBuyRoomElement::OnDestroy() {
    _buyController.reset();
    _buyGoldController.reset();
}

void UIWindowBuyRoomElement::ShowState(RoomElementState state) const {
    using enum RoomElementState;
    // Every object is set on every call, so nothing remains from an earlier state.
    // UnderConstruction, for example, turns on its own object, the site button and the default
    // background, and turns off all the rest.
    _defaultObject->SetActive(state == Default);
    _underConstructionObject->SetActive(state == UnderConstruction);
    _buttonSite->SetVisibility(state == UnderConstruction);
    _lockedObject->SetActive(state == Locked);
    _locationLockedObject->SetActive(state == LocationLocked);
    _completedObject->SetActive(state == Completed);

    _defaultBackground->SetActive(state == Default || state == UnderConstruction);
    _grayBackground->SetActive(state == Locked || state == LocationLocked);
    _greenBackground->SetActive(state == Completed);
}

} // namespace wardwell
