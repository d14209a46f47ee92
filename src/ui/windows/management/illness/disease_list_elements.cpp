/*
 * Builds the cards of illnesses, a plain one with a reason text and one that unfolds. The base
 * fills the picture and name, and each override calls it first, for Read as well as SetContent.
 * The unfolding card makes two children for each listed cabinet, a badge for its folded state and
 * a line for its open state, and from then on only switches which set is visible.
 */
#include "ui/windows/management/illness/disease_list_elements.h"

#include "config/constants/constant_config.h"
#include "config/i_config_manager.h"
#include "config/units/illness_configs.h"
#include "engine/canvas/label.h"
#include "engine/templates/template_fields.h"
#include "ui/elements/buttons/simple_buttons.h"
#include "ui/elements/display/captioned_pictures.h"
#include "ui/windows/management/illness/department_needs.h"

namespace wardwell {

void IUIDiseaseListElement::Read(FieldReader& read) {
    read("illnessIcon", _illnessIcon)("diseaseNameText", _diseaseNameText);
}

void IUIDiseaseListElement::SetContent(const IllnessConfig& illnessConfig) {
    _illnessIcon->SetContent(illnessConfig.IconIdRef());
    _diseaseNameText->SetText(illnessConfig.Title());
}

void UIDiseaseListElement::Read(FieldReader& read) {
    IUIDiseaseListElement::Read(read);
    read("closedState", _closedState)("departmentClosedGridParent", _departmentClosedGridParent);
    read("openedState", _openedState)("departmentOpenedGridParent", _departmentOpenedGridParent);
    read("buttonOpenDetails", _buttonOpenDetails)("buttonCloseDetails", _buttonCloseDetails);
    read("departmentElementTemplate", _departmentElementTemplate);
    read("buildNeedListElementTemplate", _buildNeedListElementTemplate);
}

// May be called again on the same card: the click handlers are overwritten and the old children
// destroyed before new ones are made.
void UIDiseaseListElement::SetContent(const IllnessConfig& illnessConfig) {
    IUIDiseaseListElement::SetContent(illnessConfig);
    _buttonOpenDetails->OnClick = [this] { ShowDetails(true); };
    _buttonCloseDetails->OnClick = [this] { ShowDetails(false); };

    SceneObject& badges = *_departmentClosedGridParent;
    SceneObject& lines = *_departmentOpenedGridParent;
    // Without this, a second call would add its badges and lines to those of the first.
    badges.DestroyChildren();
    lines.DestroyChildren();
    for (const auto& required : illnessConfig.RequiredCabinets) {
        // The research cabinet is left out of both grids: an illness that requires three cabinets,
        // one of them for research, gets two badges and two lines.
        if (required.CabinetTypeId == _configManager.Constant().ResearchCabinetTypeId) continue;
        _instantiator.InstantiateWithComponent<UIDiseaseDepartmentElement>(_departmentElementTemplate, &badges)
            .SetContent(required);
        _instantiator.InstantiateWithComponent<UIBuildNeedListElement>(_buildNeedListElementTemplate, &lines)
            .SetContent(required);
    }
    // The card starts folded, even if it was open before this call.
    ShowDetails(false);
}

// Each state goes with the opposite button, so the four calls must stay together: the open state
// offers only closing, and the folded one only opening.
void UIDiseaseListElement::ShowDetails(bool show) {
    _openedState->SetActive(show);
    _buttonCloseDetails->SetVisibility(show);
    _closedState->SetActive(!show);
    _buttonOpenDetails->SetVisibility(!show);
}

void UIDiseaseLockedListElement::Read(FieldReader& read) {
    IUIDiseaseListElement::Read(read);
    read("diseaseLockedReasonText", _diseaseLockedReasonText);
}

void UIDiseaseLockedListElement::SetContent(const IllnessConfig& illnessConfig) {
    IUIDiseaseListElement::SetContent(illnessConfig);
    _diseaseLockedReasonText->SetText(illnessConfig.LockedReason());
}

} // namespace wardwell
