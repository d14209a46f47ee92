/*
 * Answers only to hints that ask for a staff member, and points at the first card that shows them.
 */
#include "ui/windows/staff/ui_window_staff_hints.h"

#include "config/quests/hint_configs.h"
#include "config/staff/staff_configs.h"
#include "ui/windows/staff/abstract_ui_staff.h"

namespace wardwell {

bool UIWindowStaffHints::Concerns(const IConfig& hint) const {
    return hint.As<HintChooseStaffConfig>();
}

TutorialHand::Targets UIWindowStaffHints::TargetsOf(const IConfig& hint) const {
    // The result of As is used untested, so Concerns must have accepted the hint first.
    const auto& staffId = hint.As<HintChooseStaffConfig>()->StaffId;
    for (const auto& card : _cards)
        if (card && card->StaffConfig() && card->StaffConfig()->Key == staffId) return {card->ChooseStaffHintRect()};
    return {};
}

} // namespace wardwell
