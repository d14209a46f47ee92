/*
 * Turns a click into OnEntityClicked when the camera service counts it as a tap.
 */
#include "world/views/abstract_entity_view.h"

#include "world/camera/camera_service.h"

namespace wardwell {

void AbstractEntityView::OnPointerClick(const Pointer& pointer) {
    if (_camera.IsTap(pointer)) OnEntityClicked();
}

} // namespace wardwell
