/*
 * Turns a tap on a spot in the world into a window. The mode read from the template decides which:
 * BuyRoom offers the current construction, and the other modes open the management window.
 */
#include "ui/framework/trigger_open_management_window.h"

#include "engine/templates/template_fields.h"
#include "model/game/user_entity.h"
#include "model/rules/construction_checker.h"
#include "ui/framework/windows_manager.h"

namespace wardwell {

static void ReadValue(const Json& json, ManagementMode& mode, ReadContext&) {
    ReadName(json, mode, {"DoNotChange", "BuyRoom", "Statistics", "Illness", "Marketing"});
}

void TriggerOpenManagementWindow::Read(FieldReader& read) {
    read("mode", _mode);
}

void TriggerOpenManagementWindow::OnEntityClicked() {
    if (_mode != ManagementMode::BuyRoom)
        _windows.ShowWindowManagement(_user.Building(), _user.Location(), _mode);
    else if (const auto* construction = _constructionChecker.GetCurrentConstruction())
        _windows.ShowBuildingPopup(*construction);
}

} // namespace wardwell
