/*
 * Shows the hand only for a quest that asks to buy the construction set on this hint.
 */
#include "ui/windows/construction/ui_window_buy_room_element_hint.h"

#include "config/quests/hint_configs.h"
#include "engine/templates/template_fields.h"

namespace wardwell {

void UIWindowBuyRoomElementHint::Read(FieldReader& read) {
    TutorialHand::Read(read);
    read("targets", _targets);
}

bool UIWindowBuyRoomElementHint::Concerns(const IConfig& hint) const {
    const auto* buy = hint.As<HintBuyConstructionConfig>();
    // Constructions are compared by address; while none is set, no hint matches.
    return _construction && buy && buy->ConstructionIdRef() == _construction;
}

} // namespace wardwell
