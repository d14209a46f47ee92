/*
 * Builds the debug HUD from templates when it is first shown, and afterwards only switches the
 * same object on and off. The HUD creates its read-outs under one parent and refreshes them in
 * turn from a routine that OnEnable starts.
 */
#include "ui/devtools/debug_hud.h"

#include "app/util/scene_object_instantiator.h"
#include "base/format.h"
#include "engine/canvas/label.h"
#include "engine/templates/template_fields.h"
#include "platform/device.h"

namespace wardwell {

void UIDebugFpsView::Read(FieldReader& read) {
    read("fpsCount", _fpsCount);
}

void UIDebugFpsView::Refresh() {
    _fpsCount->SetText(std::to_string(Required(_fpsCounter, "The frame counter").Value()));
}

void UIDebugMemoryView::Read(FieldReader& read) {
    read("memoryCount", _memoryCount);
}

void UIDebugMemoryView::Refresh() {
    // Shifting by 20 divides by 1048576 and drops the rest, so 1572864 shows as "1 MB".
    _memoryCount->SetText(Format("{0} MB", _profiler.AllocatedMemory() >> 20));
}

void UIDebugHud::Read(FieldReader& read) {
    read("viewsParent", _viewsParent);
}

void UIDebugHud::Awake() {
    for (const char* path : {"UI/Screen-HUD/UIDebugHud/UIDebugFpsView", "UI/Screen-HUD/UIDebugHud/UIDebugMemoryView"})
        _views.emplace_back(_instantiator.InstantiateWithComponent<IDebugView>(path, _viewsParent.Get()));
}

Routine UIDebugHud::UpdateUiAsync() {
    for (;;) {
        // Refreshing before the wait keeps the labels from showing template text for the first
        // second.
        for (const auto& view : _views) view->Refresh();
        co_await Seconds{1};
    }
}

void DebugHudController::Show() {
    if (!_instance)
        _instance = _instantiator.InstantiateWithComponent<UIDebugHud>("UI/Screen-HUD/UIDebugHud/UIDebugHud", nullptr);
    _instance->SetActive(true);
}

void DebugHudController::Hide() {
    if (_instance) _instance->SetActive(false);
}

} // namespace wardwell
