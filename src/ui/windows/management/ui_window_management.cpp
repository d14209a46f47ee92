/*
 * Runs the management window: it switches between modes and fills the page of the current one. A
 * tab button calls `ChangeMode` and then `Refill`, which repeats `SetContent` with the stored
 * building and location. `SetContent` rebuilds the director's card, the hint and the page, and
 * hands the page callbacks to refill or close the window. It must therefore run once before any
 * refill, as the stored pointers start null.
 */
#include "ui/windows/management/ui_window_management.h"

#include <algorithm>

#include "app/services/localization/localization_manager.h"
#include "config/constants/constant_config.h"
#include "config/i_config_manager.h"
#include "engine/canvas/label.h"
#include "engine/controls/scroll_view.h"
#include "engine/templates/template_fields.h"
#include "model/player/building_entity.h"
#include "model/player/location_entity.h"
#include "model/rooms/cabinet_entity.h"
#include "model/rooms/room_container.h"
#include "model/staff/staff_container.h"
#include "ui/elements/buttons/simple_buttons.h"
#include "ui/windows/management/management_hints.h"
#include "ui/windows/management/management_page.h"
#include "ui/windows/staff/ui_staff.h"

namespace wardwell {

void UIWindowManagement::Mode::Read(FieldReader& read) {
    read("page", Page)("button", Button)("tab", Tab);
}

void UIWindowManagement::Read(FieldReader& read) {
    UIWindowBase::Read(read);
    read("director", _director)("scrollRect", _scrollRect)("pageCaption", _pageCaption)("closeButton", _closeButton);
    // The indices must match the order of the initialiser of `_modes`; swapping either side alone
    // would tie a page to the wrong mode.
    read("buyRoom", _modes[0])("statistics", _modes[1])("illness", _modes[2])("marketing", _modes[3]);
}

void UIWindowManagement::Awake() {
    _closeButton->OnClick = [this] { Close(); };
    _hint = Object().GetInChildren<UIWindowManagementHint>();
    for (const auto& mode : _modes) {
        // A mode may have a page but no tab button.
        if (!mode.Button) continue;
        mode.Button->OnClick = [this, id = mode.Id] {
            // The mode changes first because the refill picks its page by `_currentMode`.
            ChangeMode(id);
            Refill();
        };
    }
}

void UIWindowManagement::ChangeMode(ManagementMode newMode) {
    // Asking for the current mode, or for `DoNotChange`, leaves the mode and the scroll position
    // alone, but the loop below still brings the tabs into line.
    if (newMode != ManagementMode::DoNotChange && newMode != _currentMode) {
        _currentMode = newMode;
        _scrollRect->SetVerticalPosition(1);
    }
    for (const auto& mode : _modes) {
        // The current mode's button is hidden and its tab image shown; the others are the reverse.
        if (mode.Button) mode.Button->SetVisibility(mode.Id != _currentMode);
        if (mode.Tab) mode.Tab->SetActive(mode.Id == _currentMode);
    }
}

void UIWindowManagement::SetContent(const BuildingEntity& buildingEntity, const LocationEntity& locationEntity) {
    _pageCaption->SetText(_localization.GetText("managementWindowCaption"));
    ShowDirector();
    SetUpHint();

    // Pages share one scroll content, so all are switched off and the old content is cleared
    // before the current page fills it.
    for (const auto& mode : _modes) mode.Page->Object().SetActive(false);
    _scrollRect->Content().DestroyChildren();
    // Stored before `Fill`, because the refill callback given to the page reads both pointers.
    _currentBuildingEntity = &buildingEntity;
    _currentLocationEntity = &locationEntity;

    auto& page = CurrentPage();
    page.Object().SetActive(true);
    page.Fill({.Content = _scrollRect->Content(),
               .Building = Required(buildingEntity.Config(), "The hospital's building"),
               .Location = Required(locationEntity.Config(), "The hospital's location"),
               .Refill = [this] { Refill(); },
               .Close = [this] { Close(); }});
}

void UIWindowManagement::ShowDirector() {
    const auto& staff = _staff.Staff();
    const auto director = std::ranges::find_if(staff, &StaffEntity::IsDirector);
    // A staff list without a director is treated as broken data and stops the fill.
    if (director == staff.end()) throw Error("В больнице всегда должен быть дефолтный директор!");
    // The callback runs this method again, so the card looks the director up afresh.
    _director->SetContent(&(*director)->Config(), nullptr, [this] { ShowDirector(); });
}

void UIWindowManagement::SetUpHint() {
    if (!_hint) return;
    // Gives null for a cabinet type that has not been built.
    const auto configOf = [this](const std::string& cabinetTypeId) {
        const auto cabinet = _rooms.TryFindCabinetByCabinetType(cabinetTypeId);
        return cabinet ? &cabinet->Config() : nullptr;
    };
    const auto& constants = _configManager.Constant();
    _hint->SetContent(*this, configOf(constants.MarketingCabinetTypeId), configOf(constants.ResearchCabinetTypeId));
}

// Throws for a mode with no entry in `_modes`, such as `DoNotChange`, which `ChangeMode` never
// stores.
UIManagementPage& UIWindowManagement::CurrentPage() const {
    const auto mode = std::ranges::find(_modes, _currentMode, &Mode::Id);
    if (mode == _modes.end()) throw ArgumentOutOfRangeError("The management window has no such mode");
    return *mode->Page;
}

} // namespace wardwell
