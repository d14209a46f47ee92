/*
 * Offers the move to the location that the current construction set names as locked. SetContent
 * finds that entry, shows the caption and the gains of the target, and puts its price on the
 * button. A target that is merely announced closes the popup instead.
 */
#include "ui/windows/location/ui_popup_moving.h"

#include <algorithm>

#include "app/services/localization/text_localization.h"
#include "commands/actions/command_handler.h"
#include "config/places/construction_configs.h"
#include "config/places/location_configs.h"
#include "config/rooms/cabinet_configs.h"
#include "engine/pictures/sprite_field.h"
#include "engine/templates/template_fields.h"
#include "model/rules/construction_checker.h"
#include "ui/elements/buttons/price_buttons.h"
#include "ui/elements/display/captioned_pictures.h"
#include "ui/elements/location_hints.h"

namespace wardwell {

void UIPopupMoving::Read(FieldReader& read) {
    UIWindowBase::Read(read);
    _caption.Read(read);
    read("buttonMoveToLocation", _buttonMoveToLocation)("closeButtons", _closeButtons)("bonusValue", _bonusValue);
    read("iconDoc", _iconDoc)("docContainer", _docContainer)("docSprites", _docSprites);
    read("iconCabinet", _iconCabinet)("cabinetContainer", _cabinetContainer);
}

void UIPopupMoving::Awake() {
    for (const auto& button : _closeButtons) button->OnClick = [this] { Close(); };
}

void UIPopupMoving::SetContent() {
    const auto& blocked = _constructions.GetCurrentSet().BlockedConstructions;
    const auto* entry = blocked.First<ConstructionLockedLocationConfig>();
    // Without a locked location there is nothing to offer, and the widgets stay untouched.
    if (!entry) return;
    const auto& target = Required(entry->LocationIdRef(), "A locked location");
    if (target.View.As<LocationViewComingSoonConfig>()) return Close();
    const auto* view = target.View.As<LocationViewCommonConfig>();
    if (!view) return;

    _caption.Show(*view);
    // The entry's position among the blocked constructions picks the first doctor picture, so
    // different positions can show different doctors.
    ShowGains(*view, static_cast<std::size_t>(std::ranges::find(blocked(), entry) - blocked().begin()));
    OfferMove(target);
}

void UIPopupMoving::OfferMove(const LocationConfig& target) {
    // The target is captured by reference, so its config must live as long as the button can be
    // pressed.
    _buyButtonController = _priceControllers.Create(*_buttonMoveToLocation, [this, &target] {
        Close();
        _commandHandler.MoveToLocation(target.Key);
    });
    _buyButtonController->SetData(&target.Price);
    // The hint is optional and is looked up among the children.
    if (auto* hint = Object().GetInChildren<UIPanelMovingToListElementHint>()) hint->SetContent(target);
}

void UIPopupMoving::ShowGains(const LocationViewCommonConfig& view, std::size_t firstDocSprite) {
    constexpr std::size_t docsShown = 2;
    // The picture's type is left open because the two rows pass different kinds: sprites for
    // doctors and icon configs for cabinets.
    const auto addIcon = [this](TemplateRef source, SceneObject& row, const auto* picture) {
        _instantiator.InstantiateWithComponent<IconElement>(source, &row).SetContent(picture);
    };
    _bonusValue->SetParams({view.BonusValue * 100});
    // The index wraps around the list: starting at 2 with three sprites shows numbers 2 and 0, and
    // a single sprite appears twice. The check for an empty list also keeps the remainder from
    // dividing by zero.
    for (std::size_t i = 0; i < docsShown && !_docSprites.empty(); ++i)
        addIcon(_iconDoc, *_docContainer, _docSprites[(firstDocSprite + i) % _docSprites.size()]);
    for (const auto* type : view.NewCabinetTypesList())
        addIcon(_iconCabinet, *_cabinetContainer, type->CabinetTypeIconIdRef());
}

} // namespace wardwell
