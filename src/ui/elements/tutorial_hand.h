#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/templates/template_library.h"

namespace wardwell {

class IHintResolver;
class ISceneObjectInstantiator;
struct IConfig;

/// Points a hand at whatever the first live hint that concerns its element asks the player to tap.
/// It looks again on every frame, so the hand follows a change of the subject or of the targets by itself.
class TutorialHand : public Component {
public:
    using Targets = std::vector<Handle<SceneObject>>;

    TutorialHand(IHintResolver& hintResolver, ISceneObjectInstantiator& instantiator)
        : _hintResolver(hintResolver), _instantiator(instantiator) {}

    /// Both optional: "tutorialHandTemplate", and "highlight", an object that is shown along with the hand.
    void Read(FieldReader& read) override;
    void FindHint();

protected:
    /// False for every hint while the element has no subject.
    virtual bool Concerns(const IConfig& hint) const = 0;
    /// The objects that get a hand each; empty handles are passed over.
    virtual Targets TargetsOf(const IConfig& hint) const = 0;
    virtual bool Highlights(const IConfig& /*hint*/) const { return true; }

    void Start() override { FindHint(); }
    void Update() override { FindHint(); }

    Vec3 _handScale{1};

private:
    const IConfig* ChooseHint() const;
    void VisualizeHint(const IConfig* hint);

    IHintResolver& _hintResolver;
    ISceneObjectInstantiator& _instantiator;
    TemplateRef _tutorialHandTemplate = nullptr;
    Handle<SceneObject> _highlight;
    std::vector<Handle<SceneObject>> _hands;
};

} // namespace wardwell
