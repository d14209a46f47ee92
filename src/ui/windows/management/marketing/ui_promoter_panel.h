#pragma once

#include "app/util/scene_object_instantiator.h"
#include "engine/scene/component.h"

namespace wardwell {

class IConfigManager;
class Label;
class UISimpleButton;

/// Shows one promoter at a time, and goes round them with two arrows.
class UIPromoterPanel final : public Component {
public:
    UIPromoterPanel(const IConfigManager& configManager, ISceneObjectInstantiator& instantiator)
        : _configManager(configManager), _instantiator(instantiator) {}
    void Read(FieldReader& read) override;

    /// Starts at the campaign that is running, if one is.
    void SetContent();

private:
    void ShowCard(int index);

    const IConfigManager& _configManager;
    ISceneObjectInstantiator& _instantiator;
    TemplateRef _elementTemplate = nullptr;
    Handle<SceneObject> _elementsGroupContent;
    Handle<UISimpleButton> _switchPromoterPrevious, _switchPromoterNext;
    Handle<Label> _positionText;
    int _shownIndex = 0;
};

} // namespace wardwell
