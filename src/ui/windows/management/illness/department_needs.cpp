/*
 * Fills two views of one cabinet that an illness requires: a small badge, and a fuller line that
 * holds such a badge beside the level figures. Both views ask the illness helper whether the level
 * is reached and switch a pair of objects by the answer, so one of each pair shows and the other
 * is hidden. Nothing here listens for changes, so a view keeps what it shows until SetContent is
 * called again.
 */
#include "ui/windows/management/illness/department_needs.h"

#include "app/services/localization/localization_manager.h"
#include "base/format.h"
#include "config/assets/localization_configs.h"
#include "config/units/illness_configs.h"
#include "engine/canvas/label.h"
#include "engine/templates/template_fields.h"
#include "model/rooms/cabinet_entity.h"
#include "model/rules/illness_helper.h"
#include "ui/elements/display/captioned_pictures.h"

namespace wardwell {
namespace {

// Puts the reference through Required, so the SetContent methods work with a cabinet type and not
// with a pointer that may be null.
const CabinetTypeConfig& TypeOf(const IllnessRequiredCabinetConfig& required) {
    return Required(required.CabinetTypeIdRef(), "The cabinet type that an illness needs");
}

} // namespace

void UIDiseaseDepartmentElement::Read(FieldReader& read) {
    read("departmentIcon", _departmentIcon)("circleBlue", _circleBlue)("circleRed", _circleRed);
}

void UIDiseaseDepartmentElement::SetContent(const IllnessRequiredCabinetConfig& cabinetConfig) {
    _departmentIcon->SetContent(TypeOf(cabinetConfig).CabinetTypeIconIdRef());
    const bool ready = _illnessHelper.HasLevel(cabinetConfig);
    _circleBlue->SetActive(ready);
    _circleRed->SetActive(!ready);
}

void UIBuildNeedListElement::Read(FieldReader& read) {
    read("departmentNameText", _departmentNameText)("departmentElement", _departmentElement);
    read("labelDepartmentNeedLevelText", _labelDepartmentNeedLevelText);
    read("labelDepartmentLevelText", _labelDepartmentLevelText);
    read("panelReady", _panelReady)("panelNotReady", _panelNotReady);
}

void UIBuildNeedListElement::SetContent(const IllnessRequiredCabinetConfig& cabinetConfig) {
    const auto* name = TypeOf(cabinetConfig).CabinetTypeNameLocatizationIdRef();
    // A type without a name entry gets this placeholder, so the line still appears.
    _departmentNameText->SetText(name ? name->Text() : "NEED Cabinet Name Loc!");
    _departmentElement->SetContent(cabinetConfig);

    const auto cabinet = _illnessHelper.FindCabinet(cabinetConfig);
    _labelDepartmentNeedLevelText->SetText(
        Format(_localization.GetText("uiDiseaseLabelDepartmentNeedLevel"), cabinetConfig.MinLevel));
    // A cabinet that is not found counts as level 0: with a MinLevel of 3, the two labels get 3
    // and 0.
    _labelDepartmentLevelText->SetText(
        Format(_localization.GetText("uiDiseaseLabelDepartmentHaveLevel"), cabinet ? cabinet->AbsoluteLevel() : 0));

    // The same question that the nested badge asks, so the panel and the badge agree.
    const bool ready = _illnessHelper.HasLevel(cabinetConfig);
    _panelReady->SetActive(ready);
    _panelNotReady->SetActive(!ready);
}

} // namespace wardwell
