#pragma once

#include <utility>
#include <vector>

#include "ui/elements/tutorial_hand.h"

namespace wardwell {

class AbstractUIStaff;

/// Points at the card of the staff member whom a quest asks for.
class UIWindowStaffHints final : public TutorialHand {
public:
    using TutorialHand::TutorialHand;

    void SetContent(std::vector<Handle<AbstractUIStaff>> staffList) { _cards = std::move(staffList); }

private:
    bool Concerns(const IConfig& hint) const override;
    Targets TargetsOf(const IConfig& hint) const override;

    std::vector<Handle<AbstractUIStaff>> _cards;
};

} // namespace wardwell
