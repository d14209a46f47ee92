/*
 * Keeps at most one hand and moves it from target to target as the hint changes. The hand is
 * destroyed when no hint is left, and the next hint makes a new one.
 */
#include "world/views/hints/hand_hint_view.h"

#include "app/util/scene_object_instantiator.h"

namespace wardwell {

void HandHintView::Read(FieldReader& read) {
    read("tutorialHandTemplate", _tutorialHandTemplate);
}

void HandHintView::FindHint() {
    const IConfig* hint = ChooseHint();
    // The same hint as before leaves the hand alone, so a call in every frame costs little more
    // than the choice.
    if (std::exchange(_currentHint, hint) != hint) VisualizeHint(hint);
}

void HandHintView::VisualizeHint(const IConfig* hint) {
    if (!hint) {
        if (_tutorialHandInstance) _tutorialHandInstance->Destroy();
        return;
    }
    SceneObject& target = Required(HandTarget(*hint), "The target of a pointing hand");
    if (!_tutorialHandInstance) _tutorialHandInstance = _instantiator.Instantiate(_tutorialHandTemplate, &Object());
    _tutorialHandInstance->SetParent(&target);
    _tutorialHandInstance->SetLocalPosition(Vec3(0));
}

} // namespace wardwell
