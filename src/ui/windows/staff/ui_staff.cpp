/*
 * Fills the card of a hired staff member and turns its two buttons into actions on a post.
 * SetContent stores the cabinet and the refresh action that both click handlers use later, so it
 * has to run before a click. One button hands both to the selection window; the other gives the
 * post to the person on the card and then refreshes.
 */
#include "ui/windows/staff/ui_staff.h"

#include <utility>

#include "app/util/staff_extensions.h"
#include "config/staff/staff_configs.h"
#include "engine/animation/animator.h"
#include "engine/templates/template_fields.h"
#include "ui/elements/buttons/simple_buttons.h"
#include "ui/framework/windows_manager.h"

namespace wardwell {

void UIStaff::Read(FieldReader& read) {
    AbstractUIStaff::Read(read);
    read("buttonShowChangeInterface", _buttonShowChangeInterface)("buttonSetStaff", _buttonSetStaff);
    read("animator", _animator)("openState", _openState)("closedState", _closedState);
    read("buttonChangeStateOpenObject", _buttonChangeStateOpenObject);
    read("buttonChangeStateCloseObject", _buttonChangeStateCloseObject);
}

void UIStaff::Awake() {
    // Both buttons are optional: a card without one of them just lacks that action.
    if (_buttonShowChangeInterface)
        _buttonShowChangeInterface->OnClick = [this] { ButtonShowChangeInterfaceClicked(); };
    if (_buttonSetStaff) _buttonSetStaff->OnClick = [this] { ButtonSetStaffClicked(); };
}

void UIStaff::SetContent(const wardwell::StaffConfig* staffConfig, std::shared_ptr<CabinetEntity> targetCabinetEntity,
                         std::function<void()> refreshContent, Options options) {
    // Null is refused before anything changes, so a failed call leaves the earlier cabinet and
    // action in place.
    if (!staffConfig) throw NullReferenceError("staffConfig is null");
    _targetCabinetEntity = std::move(targetCabinetEntity);
    // The staff list keeps this action, and may outlive the window that the card is in.
    _refreshAction = [card = Handle(this), refresh = std::move(refreshContent)] {
        // The second test lets the click handlers call _refreshAction unchecked, even when the
        // caller passed an empty function.
        if (card && refresh) refresh();
    };
    SetCommonView(*staffConfig, options);
}

void UIStaff::ForceState(bool isOpenState, bool showChangeStateButtons, bool showSetStaffButton) {
    // An enabled animator could drive the same objects and undo the state set below.
    if (_animator) _animator->SetEnabled(false);
    _openState->SetActive(isOpenState);
    _closedState->SetActive(!isOpenState);
    for (const auto& button : {_buttonChangeStateOpenObject, _buttonChangeStateCloseObject})
        if (button) button->SetActive(showChangeStateButtons);
    if (_buttonSetStaff) _buttonSetStaff->SetVisibility(showSetStaffButton);
}

void UIStaff::ButtonShowChangeInterfaceClicked() {
    _windowsManager.ShowWindowDoctorSelect(_targetCabinetEntity, _refreshAction);
}

void UIStaff::ButtonSetStaffClicked() {
    // Copies, because the change refills this very card.
    const auto cabinet = _targetCabinetEntity;
    const auto refresh = _refreshAction;
    // The local shared_ptr keeps the cabinet alive behind this raw pointer, even if the member is
    // replaced meanwhile.
    SetStaff(_commandHandler, Required(StaffConfig(), "The staff of a card").Key, cabinet.get());
    refresh();
}

} // namespace wardwell
