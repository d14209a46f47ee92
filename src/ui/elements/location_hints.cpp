/*
 * Ties a tutorial hand to one location: the subject set here decides which hints concern the
 * element, and each subclass reads its button under its own field name.
 */
#include "ui/elements/location_hints.h"

#include "config/quests/hint_configs.h"
#include "engine/templates/template_fields.h"

namespace wardwell {

void MoveToLocationHintView::SetContent(const LocationConfig& locationConfig) {
    _locationConfig = &locationConfig;
    FindHint();
}

bool MoveToLocationHintView::Concerns(const IConfig& hint) const {
    const auto* move = hint.As<HintMoveToLocationConfig>();
    // Without the first check, a null reference in a hint could match an unset subject.
    return _locationConfig && move && move->LocationIdRef() == _locationConfig;
}

void UILocationElementHint::Read(FieldReader& read) {
    TutorialHand::Read(read);
    read("moveToLocationButtonTarget", _button);
}

void UIPanelMovingToListElementHint::Read(FieldReader& read) {
    TutorialHand::Read(read);
    read("moveToButtonTarget", _button);
}

} // namespace wardwell
