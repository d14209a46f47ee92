#pragma once

#include "ui/windows/management/cabinet_level_panel.h"

namespace wardwell {

class IconElement;
class Label;
class UITextLocalizationCustom;

/// Sells the levels of the research cabinet, and names the illness that its next tier unlocks.
class UIResearchListElement final : public CabinetLevelPanel {
public:
    using CabinetLevelPanel::CabinetLevelPanel;
    void Read(FieldReader& read) override;

    void SetContent(std::shared_ptr<CabinetEntity> entity);

private:
    void Show(bool capped) override;
    void OnUpgradeClick() override { StartRoutine(UpgradeAfterPause()); }
    void OnReplaced(const NotificationRoomReplaced& replaced) override;
    Routine UpgradeAfterPause();

    Handle<UITextLocalizationCustom> _cabinetCurrentLevel;
    Handle<Label> _cabinetMaxLevel, _illnessNameText;
    Handle<SceneObject> _illnessIconPanel;
    Handle<IconElement> _illnessIcon;
};

} // namespace wardwell
