/*
 * Opens the cheats window unless one is already open, fills its list and gives its log panel the
 * upload service.
 */
#include "ui/devtools/developer_tools.h"

#include "app/util/scene_object_instantiator.h"
#include "ui/devtools/frame_rate.h"
#include "ui/devtools/ui_logs.h"
#include "ui/devtools/ui_window_cheats.h"

namespace wardwell {

void DeveloperTools::ShowWindowCheats() {
    if (_window) return;
    // The overlay must exist first, because the window's analyser button dereferences this handle.
    if (!FPSMeter::Instance) _instantiator.Instantiate("UI/DevTools/PerformanceOverlay", nullptr);
    _window = _instantiator.InstantiateWithComponent<UIWindowCheats>("UI/DevTools/UIWindowCheats", nullptr);
    _window->RefreshContent();
    _window->Object().Require<UILogs>().InitLogs(&_logs);
}

} // namespace wardwell
