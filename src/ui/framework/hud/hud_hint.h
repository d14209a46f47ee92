/*
 * Plugs one kind of hint into TutorialHand: Concerns accepts a hint by its config type, and
 * TargetsOf gives the object to point at.
 */
#pragma once

#include "config/quests/hint_configs.h"
#include "engine/templates/template_fields.h"
#include "ui/elements/tutorial_hand.h"

namespace wardwell {

/// Points at the button for moving to the next location.
class UIHudHint final : public TutorialHand {
public:
    using TutorialHand::TutorialHand;

    void Read(FieldReader& read) override {
        // The base class reads its own fields here; without this call they would stay unset.
        TutorialHand::Read(read);
        read("moveButtonTarget", _moveButtonTarget);
    }

private:
    bool Concerns(const IConfig& hint) const override { return hint.As<HintHUDMoveButtonConfig>() != nullptr; }
    Targets TargetsOf(const IConfig&) const override { return {_moveButtonTarget}; }

    Handle<SceneObject> _moveButtonTarget;
};

} // namespace wardwell
