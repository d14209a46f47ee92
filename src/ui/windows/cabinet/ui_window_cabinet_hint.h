#pragma once

#include "ui/elements/tutorial_hand.h"

namespace wardwell {

class UICabinetView;

/// Points at the button of the current page that a quest asks for.
class UIWindowCabinetHint final : public TutorialHand {
public:
    using TutorialHand::TutorialHand;

    void SetContent(UICabinetView& page);

private:
    bool Concerns(const IConfig& hint) const override;
    Targets TargetsOf(const IConfig& hint) const override;
    bool Highlights(const IConfig& hint) const override;

    Handle<UICabinetView> _page;
};

} // namespace wardwell
