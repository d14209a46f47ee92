#pragma once

#include "engine/scene/component.h"
#include "engine/templates/template_fields.h"
#include "world/views/hints/hint_resolver.h"

namespace wardwell {

class ISceneObjectInstantiator;

/// Part of a window that shows a pointing hand on a button for as long as a quest hints at it.
class HandHintView : public Component {
public:
    HandHintView(const IHintResolver& hintResolver, ISceneObjectInstantiator& instantiator)
        : _hintResolver(hintResolver), _instantiator(instantiator) {}
    void Read(FieldReader& read) override;

    /// Runs in every frame. Call it after changing the subject, so that the hand does not lag.
    void FindHint();
    /// The first hint that concerns this view's subject; null when there is none, or no subject.
    virtual const IConfig* ChooseHint() const = 0;
    /// Null takes the hand away.
    void VisualizeHint(const IConfig* hint);

protected:
    virtual SceneObject* HandTarget(const IConfig&) const { return _target.Get(); }

    const IHintResolver& _hintResolver;
    /// Where the hand goes, unless `HandTarget` is overridden. Each kind of view reads it under a name of its own.
    Handle<SceneObject> _target;

private:
    void Update() override { FindHint(); }

    ISceneObjectInstantiator& _instantiator;
    TemplateRef _tutorialHandTemplate = nullptr;
    Handle<SceneObject> _tutorialHandInstance;
    const IConfig* _currentHint = nullptr;
};

} // namespace wardwell
