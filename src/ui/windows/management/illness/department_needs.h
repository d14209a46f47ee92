#pragma once

#include "engine/scene/component.h"

namespace wardwell {

class IconElement;
class ILocalizationResolver;
class IllnessHelper;
class Label;
struct IllnessRequiredCabinetConfig;

/// The badge of a department that an illness needs: blue when it has the level, red when not.
class UIDiseaseDepartmentElement final : public Component {
public:
    explicit UIDiseaseDepartmentElement(const IllnessHelper& illnessHelper) : _illnessHelper(illnessHelper) {}
    void Read(FieldReader& read) override;

    void SetContent(const IllnessRequiredCabinetConfig& cabinetConfig);

private:
    const IllnessHelper& _illnessHelper;
    Handle<IconElement> _departmentIcon;
    Handle<SceneObject> _circleBlue, _circleRed;
};

/// A department that an illness needs, with the level it must have and the level it has.
class UIBuildNeedListElement final : public Component {
public:
    UIBuildNeedListElement(const ILocalizationResolver& localization, const IllnessHelper& illnessHelper)
        : _localization(localization), _illnessHelper(illnessHelper) {}
    void Read(FieldReader& read) override;

    void SetContent(const IllnessRequiredCabinetConfig& cabinetConfig);

private:
    const ILocalizationResolver& _localization;
    const IllnessHelper& _illnessHelper;
    Handle<Label> _departmentNameText, _labelDepartmentNeedLevelText, _labelDepartmentLevelText;
    Handle<SceneObject> _panelReady, _panelNotReady;
    Handle<UIDiseaseDepartmentElement> _departmentElement;
};

} // namespace wardwell
