#pragma once

#include "app/util/scene_object_instantiator.h"
#include "engine/scene/component.h"

namespace wardwell {

class IConfigManager;
class IconElement;
class Label;
class UISimpleButton;
struct IllnessConfig;

/// The card of an illness, with its picture and name.
class IUIDiseaseListElement : public Component {
public:
    void Read(FieldReader& read) override;
    virtual void SetContent(const IllnessConfig& illnessConfig);

private:
    Handle<IconElement> _illnessIcon;
    Handle<Label> _diseaseNameText;
};

/// An illness that patients bring: the badges of its departments, which unfold into a line for each.
class UIDiseaseListElement final : public IUIDiseaseListElement {
public:
    UIDiseaseListElement(ISceneObjectInstantiator& instantiator, const IConfigManager& configManager)
        : _instantiator(instantiator), _configManager(configManager) {}
    void Read(FieldReader& read) override;

    void SetContent(const IllnessConfig& illnessConfig) override;
    void ShowDetails(bool show);

private:
    ISceneObjectInstantiator& _instantiator;
    const IConfigManager& _configManager;
    Handle<SceneObject> _closedState, _openedState, _departmentClosedGridParent, _departmentOpenedGridParent;
    Handle<UISimpleButton> _buttonOpenDetails, _buttonCloseDetails;
    TemplateRef _departmentElementTemplate = nullptr, _buildNeedListElementTemplate = nullptr;
};

/// An illness that the hospital is not ready for, and why.
class UIDiseaseLockedListElement final : public IUIDiseaseListElement {
public:
    void Read(FieldReader& read) override;
    void SetContent(const IllnessConfig& illnessConfig) override;

private:
    Handle<Label> _diseaseLockedReasonText;
};

} // namespace wardwell
