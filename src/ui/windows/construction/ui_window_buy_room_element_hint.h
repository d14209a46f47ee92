#pragma once

#include "ui/elements/tutorial_hand.h"

namespace wardwell {

struct ConstructionConfig;

/// Points at each of its "targets" while a quest asks for its construction.
class UIWindowBuyRoomElementHint final : public TutorialHand {
public:
    using TutorialHand::TutorialHand;

    void Read(FieldReader& read) override;
    /// Null for an element that has nothing to sell.
    void SetContent(const ConstructionConfig* construction) { _construction = construction; }

private:
    bool Concerns(const IConfig& hint) const override;
    Targets TargetsOf(const IConfig&) const override { return _targets; }

    Targets _targets;
    const ConstructionConfig* _construction = nullptr;
};

} // namespace wardwell
