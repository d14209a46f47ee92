/*
 * Matches quest hints to the department in view and picks the button of its page to point at. The
 * window hands over the page at each refresh, so the answers follow the swipes.
 */
#include "ui/windows/cabinet/ui_window_cabinet_hint.h"

#include "config/quests/hint_configs.h"
#include "model/rooms/cabinet_entity.h"
#include "ui/windows/cabinet/ui_cabinet_view.h"

namespace wardwell {

void UIWindowCabinetHint::SetContent(UICabinetView& page) {
    _page = page;
    FindHint();
}

bool UIWindowCabinetHint::Concerns(const IConfig& hint) const {
    const auto* cabinetHint = hint.As<IHintCabinetConfig>();
    // Types are compared by address, not by key. Before the first SetContent there is no page, and
    // no hint matches.
    return _page && cabinetHint && cabinetHint->CabinetTypeIdRef() == &_page->Cabinet()->Type();
}

TutorialHand::Targets UIWindowCabinetHint::TargetsOf(const IConfig& hint) const {
    if (hint.As<HintCabinetUpgradeLevelConfig>()) return {_page->LevelUpgradeHintRect()};
    if (hint.As<HintCabinetUpgradeDeviceCountConfig>()) return {_page->UpgradeDeviceAmountButtonRect()};
    if (hint.As<HintCabinetUpgradeTimerLevelConfig>()) return {_page->UpgradeDeviceTimeButtonRect()};
    return {_page->ChangeStaffHintRect()};
}

bool UIWindowCabinetHint::Highlights(const IConfig& hint) const {
    return hint.As<HintCabinetUpgradeLevelConfig>();
}

} // namespace wardwell
