/*
 * Decides which button a tutorial hand points at for a quest hint. A hint counts when it has the
 * expected config type and names the same cabinet type as the cabinet given to SetContent. The
 * window's hand chooses between two tabs and the staff button, while the cabinet's hand has a
 * single target.
 */
#include "ui/windows/management/management_hints.h"

#include "config/quests/hint_configs.h"
#include "config/rooms/cabinet_configs.h"
#include "engine/templates/template_fields.h"
#include "ui/windows/management/ui_window_management.h"

namespace wardwell {
namespace {

// Compares cabinet types and not cabinets, so a hint fits any cabinet config of that type. A null
// cabinet, as before SetContent, matches nothing.
template <class Hint>
bool IsHintFor(const IConfig& config, const CabinetConfig* cabinet) {
    const auto* hint = config.As<Hint>();
    return hint && cabinet && hint->CabinetTypeIdRef() == cabinet->CabinetTypeIdRef();
}

} // namespace

void UIWindowManagementHint::Read(FieldReader& read) {
    TutorialHand::Read(read);
    read("marketingTabButtonTarget", _marketingTabButtonTarget)("researchTabButtonTarget", _researchTabButtonTarget);
    read("changeStaffButtonTarget", _changeStaffButtonTarget)("hintFinalScale", _handScale);
}

void UIWindowManagementHint::SetContent(UIWindowManagement& windowManagement,
                                        const CabinetConfig* marketingCabinetConfig,
                                        const CabinetConfig* researchCabinetConfig) {
    // Both checks come before the first assignment, so a call that throws leaves the earlier
    // content whole.
    if (!marketingCabinetConfig) throw Error("marketingCabinet == null! We need marketing cabinet for hint!");
    if (!researchCabinetConfig) throw Error("researchCabinet == null! We need research cabinet for hint!");
    _window = windowManagement;
    _marketing = marketingCabinetConfig;
    _research = researchCabinetConfig;
    // Comes last because Concerns and TargetsOf read the fields set above.
    FindHint();
}

// Null means that the hint does not concern this hand, which is how Concerns uses it. An upgrade
// hint for the research cabinet gives the research tab while the marketing page is shown, and null
// once the mode is Illness.
SceneObject* UIWindowManagementHint::TargetOf(const IConfig& hint) const {
    const auto leadsTo = [&](ManagementMode mode, const CabinetConfig* cabinet) {
        // The cabinet is tested first, so the window is not touched before SetContent has set it.
        return IsHintFor<HintCabinetUpgradeLevelConfig>(hint, cabinet) && _window->CurrentMode() != mode;
    };
    if (IsHintFor<HintCabinetChangeStaffConfig>(hint, _marketing)) return _changeStaffButtonTarget.Get();
    if (leadsTo(ManagementMode::Marketing, _marketing)) return _marketingTabButtonTarget.Get();
    if (leadsTo(ManagementMode::Illness, _research)) return _researchTabButtonTarget.Get();
    return nullptr;
}

void CabinetLevelHint::Read(FieldReader& read) {
    TutorialHand::Read(read);
    read("upgradeCabinetLevelButtonTarget", _upgradeCabinetLevelButtonTarget);
}

void CabinetLevelHint::SetContent(const CabinetConfig& cabinet) {
    // Only the address is kept, so the config must outlive the hint.
    _cabinet = &cabinet;
    FindHint();
}

bool CabinetLevelHint::Concerns(const IConfig& hint) const {
    return IsHintFor<HintCabinetUpgradeLevelConfig>(hint, _cabinet);
}

} // namespace wardwell
