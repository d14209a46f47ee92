/*
 * Reacts to taps on units and keeps the illness widgets in step with the patient. Update runs the
 * life of the widgets: it creates them when the unit is sick, closes an open one on a press and
 * destroys both when the unit is well or inactive. Opening and closing share CreateIllnessWidgets,
 * which makes what is missing and refreshes the content. The second trigger opens an offer window
 * if the criteria of the offer are met.
 */
#include "world/views/units/unit_triggers.h"

#include "app/util/scene_object_instantiator.h"
#include "config/economy/shop_configs.h"
#include "config/i_config_manager.h"
#include "config/units/illness_configs.h"
#include "engine/input/input.h"
#include "engine/templates/template_fields.h"
#include "model/quests/criteria_checker.h"
#include "world/views/room_windows.h"
#include "world/views/units/disease_widgets.h"
#include "world/views/units/unit_view.h"

namespace wardwell {

void UnitIllnessWidgetTrigger::Read(FieldReader& read) {
    read("viewWidgetTemplate", _viewWidgetTemplate)("diseaseWidgetWorldWarningTemplate",
                                                    _diseaseWidgetWorldWarningTemplate);
}

void UnitIllnessWidgetTrigger::InitWithView(UnitView& unitView) {
    _unitView = unitView;
}

bool UnitIllnessWidgetTrigger::IsSick() const {
    return _unitView && _unitView->Object().ActiveSelf() && !_unitView->IllnessId().empty();
}

void UnitIllnessWidgetTrigger::Update() {
    if (!IsSick()) {
        if (_viewWidget) _viewWidget->Object().Destroy();
        if (_worldWidget) _worldWidget->Object().Destroy();
        return;
    }
    // The missing widget is tested first, so Opened is not called on an empty handle; closing also
    // creates it.
    if (!_viewWidget || (!_forced && _viewWidget->Opened() && _input.PointerPressed())) CloseIllnessWidget();
    // While the patient lies on a device, they would hang over the empty spot where it stood.
    _viewWidget->Object().SetActive(_unitView->IsVisible());
    _worldWidget->Object().SetActive(_unitView->IsVisible());
}

void UnitIllnessWidgetTrigger::OnEntityClicked() {
    if (IsSick()) OpenIllnessWidget();
}

void UnitIllnessWidgetTrigger::OpenIllnessWidget() {
    CreateIllnessWidgets();
    // Must follow the creation, because SetContent puts the widget in its closed state.
    _viewWidget->ShowOpenedState();
}

void UnitIllnessWidgetTrigger::CloseIllnessWidget() {
    CreateIllnessWidgets();
    _viewWidget->ShowClosedState();
}

void UnitIllnessWidgetTrigger::ForceWidgetOpen(bool open) {
    // Stays set until a call with false or until the component is disabled.
    _forced = open;
    if (open)
        OpenIllnessWidget();
    else
        CloseIllnessWidget();
}

void UnitIllnessWidgetTrigger::CreateIllnessWidgets() {
    SceneObject* figure = &_unitView->Object();
    if (!_viewWidget)
        _viewWidget = _instantiator.InstantiateWithComponent<DiseaseWidgetView>(_viewWidgetTemplate, figure);
    if (!_worldWidget)
        _worldWidget = _instantiator.InstantiateWithComponent<DiseaseWidgetWorldWarning>(
            _diseaseWidgetWorldWarningTemplate, figure);
    // An illness that the table lacks gives the widgets no new content.
    if (const IllnessConfig* illness = _configManager.IllnessTable().Find(_unitView->IllnessId())) {
        _viewWidget->SetContent(*_unitView, *illness);
        _worldWidget->SetView(*_unitView);
    }
}

void UnitOfferVipTrigger::OnEntityClicked() {
    // Empty until InitWithOfferId is called, as for a unit whose type has no offer.
    if (_offerId.empty()) return;
    if (_criteriaChecker.AreAllCriteriaSatisfied(_configManager.ShopOfferTable().At(_offerId).Criteria()))
        _windows.HandleOpenPopupWindow(_offerId);
}

} // namespace wardwell
