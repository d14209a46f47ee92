/*
 * Fills the signs over a patient and keeps them current. SetContent writes the picture and name,
 * then passes the unit to SetView, which shows the curable state and follows the watch for later
 * changes. From then on Update moves the marker with the patient in each frame, while the watch
 * and the language service call back on changes.
 */
#include "world/views/units/disease_widgets.h"

#include "app/services/localization/language_manager.h"
#include "app/util/resource_manager.h"
#include "base/log.h"
#include "config/units/illness_configs.h"
#include "engine/canvas/label.h"
#include "engine/canvas/picture.h"
#include "engine/templates/template_fields.h"
#include "model/rules/illness_helper.h"
#include "world/camera/canvas_look_at_camera.h"
#include "world/views/units/curability_watch.h"
#include "world/views/units/unit_view.h"

namespace wardwell {

void CurabilitySign::SetView(UnitView& unitView) {
    _unitView = unitView;
    UpdateCurableState();
    // Assigning replaces the subscription of an earlier SetView, which SetContent repeats when the
    // widget is opened or closed.
    _changed = _watch.OnChanged.Subscribe([this] { UpdateCurableState(); });
}

void CurabilitySign::UpdateCurableState() {
    // The sign outlives the cure by up to a frame.
    if (!_unitView->IllnessId().empty()) ShowCurable(_illnessHelper.IsIllnessCurable(_unitView->IllnessId()));
}

void DiseaseWidgetWorldWarning::Read(FieldReader& read) {
    read("illnessLocked", _illnessLocked);
}

void DiseaseWidgetView::Read(FieldReader& read) {
    read("offset", _offset)("openedState", _openedState)("closedState", _closedState);
    read("illnessIcon", _illnessIcon)("illnessNameText", _illnessNameText);
    read("normalStatePanel", _normalStatePanel)("lockedStatePanel", _lockedStatePanel)("lockedIcon", _lockedIcon);
}

void DiseaseWidgetView::SetContent(UnitView& unitView, const IllnessConfig& illness) {
    if (illness.IconIdRef())
        _illnessIcon->SetSprite(_sprites.GetSprite(illness.IconIdRef()));
    else
        Log::Error("No icon for illness " + illness.Title());
    _illnessNameText->SetText(illness.Title());
    // The handler keeps a reference to the illness, so the config must outlive this subscription.
    _languageChanged = _languages.AddLanguageChangedHandler(
        [this, &illness](const std::string&) { _illnessNameText->SetText(illness.Title()); });
    SetView(unitView);
    ShowClosedState();
    // Needs the unit that SetView stored; the call places the marker without waiting for the next
    // frame.
    Update();
}

void DiseaseWidgetView::Update() {
    if (!_unitView) return;
    Object().SetPosition(_unitView->Object().Position() + _offset);
    FaceAlongCamera(Object(), _cameraService);
}

void DiseaseWidgetView::OnDestroy() {
    // The override replaces the base method, which must still end the subscription to the watch.
    CurabilitySign::OnDestroy();
    _languageChanged.Reset();
}

void DiseaseWidgetView::ShowCurable(bool curable) {
    _lockedIcon->SetActive(!curable);
    _lockedStatePanel->SetActive(!curable);
    _normalStatePanel->SetActive(curable);
}

void DiseaseWidgetView::ShowState(bool opened) {
    _opened = opened;
    _openedState->SetActive(opened);
    _closedState->SetActive(!opened);
}

} // namespace wardwell
