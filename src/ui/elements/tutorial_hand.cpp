/*
 * Keeps one hand on each target of the chosen hint. Each look compares the hands at hand with the
 * wanted targets, so repeating it with the same hint creates nothing new. Without a hint, the
 * hands are destroyed and the highlight is hidden.
 */
#include "ui/elements/tutorial_hand.h"

#include <algorithm>

#include "app/util/scene_object_instantiator.h"
#include "engine/templates/template_fields.h"
#include "world/views/hints/hint_resolver.h"

namespace wardwell {

void TutorialHand::Read(FieldReader& read) {
    read("tutorialHandTemplate", _tutorialHandTemplate)("highlight", _highlight);
}

void TutorialHand::FindHint() {
    VisualizeHint(ChooseHint());
}

const IConfig* TutorialHand::ChooseHint() const {
    return _hintResolver.Find<IConfig>([this](const IConfig& hint) { return Concerns(hint); });
}

void TutorialHand::VisualizeHint(const IConfig* hint) {
    if (_highlight) _highlight->SetActive(hint && Highlights(*hint));

    Targets targets = hint ? TargetsOf(*hint) : Targets();
    // Empty handles must go first, because the targets left are counted and dereferenced below.
    std::erase(targets, Handle<SceneObject>());
    // Surplus hands go from the back: going from three targets to one destroys the last two.
    for (; _hands.size() > targets.size(); _hands.pop_back())
        if (_hands.back()) _hands.back()->Destroy();
    _hands.resize(targets.size());

    for (std::size_t i = 0; i < targets.size(); ++i) {
        SceneObject* target = targets[i].Get();
        if (!_hands[i]) {
            _hands[i] = _tutorialHandTemplate ? _instantiator.Instantiate(_tutorialHandTemplate, target)
                                              : _instantiator.Instantiate("UI/Parts/Hand", target);
            _hands[i]->SetLocalScale(_handScale);
        }
        // A kept hand moves to its new target when the targets change.
        if (_hands[i]->Parent() != target) _hands[i]->SetParent(target);
    }
}

} // namespace wardwell
