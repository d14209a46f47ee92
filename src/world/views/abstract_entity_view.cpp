#include "world/views/abstract_entity_view.h"

#include "engine/input/input.h"

namespace wardwell {

void AbstractEntityView::OnPointerClick(const Pointer& pointer) {
    if (glm::distance(pointer.PressPosition, pointer.Position) <= _input.DragThreshold()) OnEntityClicked();
}

} // namespace wardwell
