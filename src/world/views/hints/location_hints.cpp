/*
 * Chooses the move hint whose location is the view's own, and lets each kind of card read the
 * button to point at under its own field name.
 */
#include "world/views/hints/location_hints.h"

#include "config/quests/hint_configs.h"

namespace wardwell {

void MoveToLocationHintView::SetContent(const LocationConfig& locationConfig) {
    _locationConfig = &locationConfig;
    FindHint();
}

const IConfig* MoveToLocationHintView::ChooseHint() const {
    if (!_locationConfig) return nullptr;
    // The configs are compared by address, so the view must hold the very object that the hint
    // refers to.
    return _hintResolver.Find<HintMoveToLocationConfig>(
        [this](const auto& hint) { return hint.LocationIdRef() == _locationConfig; });
}

void UILocationElementHint::Read(FieldReader& read) {
    HandHintView::Read(read);
    read("moveToLocationButtonTarget", _target);
}

void UIPanelMovingToListElementHint::Read(FieldReader& read) {
    HandHintView::Read(read);
    read("moveToButtonTarget", _target);
}

} // namespace wardwell
