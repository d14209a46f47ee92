/*
 * Fills the bar to the given progress and hides the whole object at zero or below, so 0.4 shows it
 * and 0 does not.
 */
#include "world/views/devices/cabinet_device_progress_view.h"

#include "engine/canvas/graphic.h"
#include "engine/templates/template_fields.h"

namespace wardwell {

void CabinetDeviceProgressView::Read(FieldReader& read) {
    read("fillImage", _fillImage);
}

void CabinetDeviceProgressView::SetProgress(float progress) {
    _fillImage->SetFillAmount(progress);
    Object().SetActive(progress > 0);
}

} // namespace wardwell
