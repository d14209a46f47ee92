#pragma once

#include "ui/elements/tutorial_hand.h"

namespace wardwell {

class UIWindowManagement;
struct CabinetConfig;

/// Points at the tab behind which a quest's upgrade waits, or at the director's card.
class UIWindowManagementHint final : public TutorialHand {
public:
    using TutorialHand::TutorialHand;
    void Read(FieldReader& read) override;

    void SetContent(UIWindowManagement& windowManagement, const CabinetConfig* marketingCabinetConfig,
                    const CabinetConfig* researchCabinetConfig);

private:
    bool Concerns(const IConfig& hint) const override { return TargetOf(hint) != nullptr; }
    Targets TargetsOf(const IConfig& hint) const override { return {TargetOf(hint)}; }
    SceneObject* TargetOf(const IConfig& hint) const;

    Handle<SceneObject> _marketingTabButtonTarget, _researchTabButtonTarget, _changeStaffButtonTarget;
    Handle<UIWindowManagement> _window;
    const CabinetConfig* _marketing = nullptr;
    const CabinetConfig* _research = nullptr;
};

/// Points at the button that upgrades one cabinet's level.
class CabinetLevelHint : public TutorialHand {
public:
    using TutorialHand::TutorialHand;
    void Read(FieldReader& read) override;

    void SetContent(const CabinetConfig& cabinet);

private:
    bool Concerns(const IConfig& hint) const override;
    Targets TargetsOf(const IConfig&) const override { return {_upgradeCabinetLevelButtonTarget}; }

    Handle<SceneObject> _upgradeCabinetLevelButtonTarget;
    const CabinetConfig* _cabinet = nullptr;
};

/// The hint of the research card.
class UIResearchListElementHint final : public CabinetLevelHint {
public:
    using CabinetLevelHint::CabinetLevelHint;
};

/// The hint of the reputation panel, whose highlight lies over the arrivals.
class UIPanelReputationElementHint final : public CabinetLevelHint {
public:
    using CabinetLevelHint::CabinetLevelHint;
};

} // namespace wardwell
